#ifndef KORExtIVisProperties_h
#define KORExtIVisProperties_h

#include "KORExtensionAdapter.h"
#include "KORIVisProperties.h"
#include "KORUnicodeString.h"
#include "KORVisPropertiesValues.h"

#include <vector>

class KORGraphicAttributeSet;
class KORIModelEvents;
class KORPathElement;
class KORTrace;

// Base of the extensions that serve KORIVisProperties on a modeled object: the visualisation
// properties of geometry type g (0 global, 1 mesh, 2 edge, 3 line, 4 point, 5 assembly), property
// number n, are the records stored on the extended object through its KORIProperty. Reads fall back to
// the standard properties of the settings (S_AUTOMATIC) when nothing is stored; path operations route
// to the geometry type a derived class reads from the path, and notify the path's model events.
// Results are S_OK, S_AUTOMATIC or E_FAIL; nothing throws. A property type outside 0 to 9 answers
// E_FAIL before anything is read or written.
class KORExtIVisProperties : public KORExtensionAdapter
{
  KORDeclareClass

public:
  KORExtIVisProperties();
  explicit KORExtIVisProperties(KORBaseUnknown* iExtended);
  ~KORExtIVisProperties() override;

  // The trace "VisuProperties" (on stderr, off until switched on), opened by the first instance made:
  // each public operation writes its arguments, the values it carries or read, and its outcome.
  static KORTrace& Trace();

  // KORIVisProperties.
  virtual long SetProperties(KORVisPropertiesValues& iValues, KORVisPropertyType iType, KORPathElement& iPath,
                             int iNotify);
  virtual long ResetProperties(KORVisPropertyType iType, KORPathElement& iPath, int iNotify);
  virtual long GetProperties(KORVisPropertiesValues& oValues, KORVisPropertyType iType, KORPathElement& iPath);
  // A set or reset of a number above the records stored answers E_FAIL (the number equal to it appends
  // one record).
  virtual long SetPropertiesAtt(KORVisPropertiesValues& iValues, KORVisPropertyType iType, int iGeometryType,
                                unsigned int iNumber, int iFlag);
  virtual long ResetPropertiesAtt(KORVisPropertyType iType, int iGeometryType, unsigned int iNumber, int iFlag);
  virtual long GetPropertiesAtt(KORVisPropertiesValues& oValues, KORVisPropertyType iType, int iGeometryType,
                                unsigned int iNumber, int iFlag);
  virtual long GetStandardProperties(KORVisPropertiesValues& oValues, KORVisPropertyType iType, int iGeometryType);
  // Hooks of derived classes; the base: geometry type 0 and number 0 for the global types (6 to 8),
  // E_FAIL for the others; every geometry type defined; no owner other than the object.
  virtual long GetSubTypeFromPath(KORPathElement& iPath, KORVisPropertyType iType, int& oGeometryType,
                                  unsigned int& oNumber);
  virtual long IsGeomTypeDefined(int& ioGeometryType);
  virtual KORIVisPropertiesAbstract* GetPropertyOwner(KORVisPropertyAction iAction, int iGeometryType,
                                                      unsigned int iNumber);
  virtual KORIModelEvents* FindSender(KORPathElement& iPath);
  virtual unsigned int GetPropertyNumber(int iGeometryType);
  virtual long GetGraphicAttributSet(KORGraphicAttributeSet& ioSet, int iGeometryType, unsigned int iNumber);

protected:
  virtual long SetOneProperty(KORVisPropertiesValues& iValues, KORVisPropertyType iType, KORPathElement& iPath,
                              int iNotify);
  virtual long ResetOneProperty(KORVisPropertyType iType, KORPathElement& iPath, int iNotify);
  virtual long GetOneProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType, KORPathElement& iPath);
  virtual long GetOneStandardProperty(KORVisPropertiesValues& oValues, KORVisPropertyType iType, int iGeometryType);
  virtual long SetOnePropertyAtt(const KORVisPropertiesValues& iSource, KORVisPropertiesValues& ioRecord,
                                 KORVisPropertyType iType, int iFlag);
  virtual long ResetOnePropertyAtt(KORVisPropertiesValues& ioRecord, KORVisPropertyType iType, int iFlag);
  virtual long GetOnePropertyAtt(const KORVisPropertiesValues& iRecord, KORVisPropertiesValues& oValues,
                                 KORVisPropertyType iType, int iFlag);
  virtual long GetPropertyName(int iGeometryType, KORUnicodeString& oName);

private:
  enum class Action
  {
    Set,
    Reset,
    Get
  };
  using Records = std::vector<KORVisPropertiesValues>;

  long ReadAttributs(int iGeometryType, Records& ioRecords);
  long WriteAttributs(int iGeometryType, const Records& iRecords);
  long SendNotification(KORPathElement& iPath, KORVisPropertyType iType, int iGeometryType, unsigned int iNumber);
  KORIVisProperties* GetNoShowOwner(KORPathElement& iPath);
  // The routing shared by the one-property path operations.
  long RouteOneProperty(Action iAction, KORVisPropertiesValues& ioValues, KORVisPropertyType iType,
                        KORPathElement& iPath, int iNotify);
  // Set and reset of a stored record: owner, defined type, number in range, then write back.
  long ChangePropertiesAtt(Action iAction, const KORVisPropertiesValues* iValues, KORVisPropertyType iType,
                           int iGeometryType, unsigned int iNumber, int iFlag);

  // Trace writers, called only while the trace is on.
  void TraceCall(const char* iOperation, int iType) const;
  void TracePath(KORPathElement& iPath) const;
  void TraceGeometry(int iGeometryType, unsigned int iNumber);
  static void TraceValues(const KORVisPropertiesValues& iValues);
  static void TraceOutcome(long iResult, const char* iFailure);
};

#endif
