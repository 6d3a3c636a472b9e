#ifndef KORGraphicFunction_h
#define KORGraphicFunction_h

#include "KORFEListTypes.h"
#include "KORGraphicObj.h"
#include "KORSymbolType.h"

class KOR2DBagRep;
class KORFunction;
class KORGraphicAttributeSet;
class KORXYPlotDocument;
class KORYAxis;

// A function on screen: it owns its KORFunction, shares a Y axis with other functions, belongs to one
// XY plot document, and draws the pieces as two bags (curves and start markers). Complete only when
// both a function and an axis were given; an incomplete one draws nothing.
class KORGraphicFunction : public KORGraphicObj
{
public:
  KORGraphicFunction(KORFunction* iFunction, KORYAxis* iAxis, KORXYPlotDocument* iEditor);
  ~KORGraphicFunction() override;

  // Null ignored; detaches from the old axis without attaching to the new one.
  virtual void SetYAxis(KORYAxis* iAxis);
  virtual void SetPointType(SymbolType iType, int iSilent);
  // Stores only while unset.
  virtual void SetEditor(KORXYPlotDocument* iEditor);
  // Ignored outside 0-99999.
  virtual void SetVisuOrder(int iOrder, int iSilent);
  virtual void SetColorLine(KORFEColor iColor, int iSilent);
  virtual void SetColorPoint(KORFEColor iColor, int iSilent);
  // Made unique among the editor's functions: name, name_2, name_3, ...
  void SetName(KORUnicodeString iName, int iSilent) override;
  virtual KORYAxis* GetYAxis();
  virtual SymbolType GetPointType();
  virtual KORXYPlotDocument* GetEditor();
  virtual KORFunction* GetFunction();
  virtual int GetVisuOrder();
  virtual KORFEColor GetColorLine();
  virtual KORFEColor GetColorPoint();
  // Made on first call with the reps (line) or start reps (point) of every piece.
  virtual KOR2DBagRep* GetBagRepLine();
  virtual KOR2DBagRep* GetBagRepPoint();
  virtual KORListPtrKORRuler* GetRulers();
  virtual int IsBagRepDefine();
  const char* GetClassNameW() override;
  // Deletes the pieces' reps when displayed, then forgets the viewer and the editor.
  virtual void ResetEditor();

  // Both line and point colours.
  void SetColor(KORFEColor iColor, int iSilent) override;
  // The line colour when lines are shown or points hidden, else the point colour.
  KORFEColor GetColor() override;
  void Undisplay(KOR2DViewer* iViewer) override;
  void Dump() override;
  void Update() override;
  void BuildDisplay(KOR2DViewer* iViewer) override;

  bool IsComplete() const { return _complete; }
  // The Y axis' scale magnitude, 1 without an axis.
  double GetMagnitude();
  // The caption's order: "%5d" of the visual order, then the name in lower case, compared byte by
  // byte; negative when iFirst comes first.
  static int Compare(KORGraphicFunction* iFirst, KORGraphicFunction* iSecond);
  std::string GetCaptionKey();

private:
  void AddPiecesToBags();
  // Rebuilds the pieces' reps when the Y axis' scale changed since they were made.
  void RebuildRepsOnNewMagnitude();

  KORFunction* _function = nullptr;
  KORYAxis* _axis = nullptr;
  KORXYPlotDocument* _editor = nullptr;
  int _visuOrder = 1;
  SymbolType _pointType = 1;
  KORFEColor _lineColor{150, 150, 150};
  KORFEColor _pointColor{150, 150, 150};
  KORListPtrKORRuler* _rulers = nullptr;
  KOR2DBagRep* _lineBag = nullptr;
  KOR2DBagRep* _pointBag = nullptr;
  int _bagsDefined = 0;
  bool _complete = false;
  double _repMagnitude = 1.0;
};

#endif
