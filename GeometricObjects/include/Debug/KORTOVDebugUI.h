#ifndef KORTOVDebugUI_h
#define KORTOVDebugUI_h

class KORGeoFactory;
class KORITOVObject;
class KORTOVAnnotation;
class KORTrace;

// Debug display: annotations shown in a 3D view. The implementation comes from the 3D control library
// (entry "KORTOVDebugUI_INIT"), looked up once and never under the test harness; it is used while the
// trace switched by the environment variable KORTOVDebugUI is on.
class KORTOVDebugUI
{
public:
  // Kinds of symbols; their drawing is the implementation's.
  enum SymbolType : int
  {
    Cross = 1,
    Plus = 2,
    Dot = 3,
    Circle = 4,
    Star = 5
  };

  virtual ~KORTOVDebugUI();
  virtual KORTOVAnnotation* DoAddText(const char* iTitle, const KORITOVObject* iObject, const char* iText,
                                      const float (*iPosition)[3], const int (*iColor)[3], int iValue) = 0;
  virtual KORTOVAnnotation* DoAddSymbol(const char* iTitle, const KORITOVObject* iObject, SymbolType iSymbol,
                                        const float (*iPosition)[3], const int (*iColor)[3], int iValue) = 0;
  virtual void DoRemove(KORTOVAnnotation* iAnnotation) = 0;
  virtual void DoRemoveAll(KORGeoFactory* iFactory) = 0;

  KORTOVDebugUI(const KORTOVDebugUI&) = delete;
  KORTOVDebugUI& operator=(const KORTOVDebugUI&) = delete;

  static KORTOVAnnotation* AddText(const char* iTitle, const KORITOVObject* iObject, const char* iText,
                                   const float (*iPosition)[3], const int (*iColor)[3], int iValue);
  static KORTOVAnnotation* AddSymbol(const char* iTitle, const KORITOVObject* iObject, SymbolType iSymbol,
                                     const float (*iPosition)[3], const int (*iColor)[3], int iValue);
  static void Remove(KORTOVAnnotation* iAnnotation);
  static void RemoveAll(KORGeoFactory* iFactory);
  // 1 when an implementation is there and its trace is on.
  static int IsOn();

  static KORTOVDebugUI* _FirstInstance;
  static int _NumberOfInstances;
  static KORTrace* _KORTOVDebugUI;

protected:
  KORTOVDebugUI();

private:
  friend class KORTOVDebug;
  static KORTOVDebugUI* GetTOVImplement();
};

#endif
