#ifndef KOREditorDocument_h
#define KOREditorDocument_h

#include "KORUnicodeString.h"
#include "KORXYPlotDocument.h"

class KORDialogEditor;
class KORDlgCheckButton;
class KORDlgContainer;
class KORDlgFrame;
class KORDlgNotify;
class KORDlgPushButton;
class KORFunction;
class KORYAxis;

// The XY plot document with editing tools beside the plot: new curves, derivative and integral of the
// active curve, a value ruler, the extrema, a delete mode and an editor mode. What a click on a curve
// does depends on the mode: it makes the curve active (normal), places a ruler (value pick) or deletes
// the curve (delete mode); the editor mode locks the document.
class KOREditorDocument : public KORXYPlotDocument
{
public:
  KOREditorDocument(KORCommand* iFather, KORDlgWindow* iWindow, const KORString& iName);
  ~KOREditorDocument() override;

  // The tool switches: all 1; a derived document answers 0 to leave a tool out.
  virtual int IsIntegralDefine();
  virtual int IsDerivateDefine();
  virtual int IsValueDefine();
  virtual int IsMinMaxDefine();
  virtual int IsNewCurveDefine();
  virtual int IsNewCurvePtPtDefine();
  virtual int IsDelCurveDefine();
  virtual int IsEditorDefine();
  virtual int IsPolynomeDefine();
  virtual int IsSinusDefine();
  virtual int IsExponentialDefine();
  virtual int IsPointByPointDefine();

  virtual void IntegralCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void DerivateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void ValueCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void MinMaxCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void NewCurveCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void NewCurvePtPtCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void DeleteCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void EditorCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void DeleteInfoPopup(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  // A click in the value pick (data: the curve): places one ruler at the clicked x.
  virtual void ActivateRuler(KORCommand* iManipulator, KORNotification* iNotification, void* iCurve);
  // A click in the delete mode (data: the curve): the curve leaves the document and is deleted after
  // the click is handled.
  virtual void DeleteFunctionCB(KORCommand* iManipulator, KORNotification* iNotification, void* iCurve);
  virtual void NewCurve();
  virtual void NewCurvePtPt();
  virtual void Value();
  virtual void EditorMode();
  virtual void ExitEditor();
  virtual void DeleteMode();
  virtual void ExitDelete();

  void Refresh() override;
  void Reframe() override;
  virtual int DocumentState();
  void EndEditorDocument() override;
  void ChangeActiveFunction(KORCommand* iManipulator, KORNotification* iNotification, void* iCurve) override;

  KORDialogEditor* GetEditorFrame() const { return _editorFrame; }
  KORDlgNotify* GetExtremumBox() const { return _extremumBox; }
  int GetDeleteMode() const { return _deleteMode; }
  // 1 while a value pick waits for its click.
  int IsValuePickOn() const { return _clickMode == ClickMode::Ruler ? 1 : 0; }
  KORDlgContainer* GetZoneDialog() const { return _zone; }
  // The notify boxes made for a tool without an active curve, by name, last one last.
  const std::vector<KORDlgNotify*>& GetNoticeBoxes() const { return _notices; }

private:
  enum class ClickMode
  {
    Normal,
    Ruler,
    Delete
  };

  void BuildTools();
  void CloseModes();
  void Notice(const char* iName);
  void AddDerivedCurve(bool iIntegral);
  void AddNewCurve(KORFunction* iFunction);
  // A curve of this document on a new Y axis (the curve deletes its axis); the document deletes the
  // curves it made that were not deleted before.
  KORGraphicFunction* AddCurve(KORFunction* iFunction, const KORUnicodeString& iAxisName);
  void SetCheck(KORDlgCheckButton* iButton, int iState);
  void RemoveRulers(KORGraphicFunction* iCurve);
  void DisplayEditorMarks();
  void ExtremumOK(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORDlgFrame* _createFrame = nullptr;
  KORDlgFrame* _modeFrame = nullptr;
  KORDlgContainer* _zone = nullptr;
  KORDlgPushButton* _integral = nullptr;
  KORDlgPushButton* _derivate = nullptr;
  KORDlgPushButton* _minMax = nullptr;
  KORDlgPushButton* _value = nullptr;
  KORDlgPushButton* _newCurve = nullptr;
  KORDlgPushButton* _newCurvePt = nullptr;
  KORDlgCheckButton* _editor = nullptr;
  KORDlgCheckButton* _delCurve = nullptr;
  KORDialogEditor* _editorFrame = nullptr;
  KORDlgNotify* _extremumBox = nullptr;
  int* _savedVisibilities = nullptr;
  int _savedCount = 0;
  int _deleteMode = 0;
  int _state = 0;
  ClickMode _clickMode = ClickMode::Normal;
  // Refresh and Reframe call each other while the editor mode is open: each runs once per call.
  bool _inRefresh = false;
  bool _inReframe = false;
  std::vector<KORDlgNotify*> _notices;
  std::vector<KORGraphicFunction*> _ownedCurves;
};

#endif
