#ifndef KORXYPlotDocument_h
#define KORXYPlotDocument_h

#include "KORDlgDialog.h"
#include "KORFEListTypes.h"
#include "KORString.h"

#include <memory>
#include <string>
#include <vector>

class KOR2DManipulator;
class KOR2DViewer;
class KORDlgFrame;
class KORDlgWindow;
class KOREditorCaption;
class KORFEAxisManager;
class KORFECloseNotification;
class KORFEEndFirstCleanNotif;
class KORGraphicFunction;
class KORGrid;
class KORXAxis;

// 0 a plain plot, non-zero an editor's (with the "Dialog" frame for its tools).
typedef int XYPlotDocumentType;

// The XY plot document: a dialog holding the plot (main viewer, X axis, axis manager, grid, caption
// and its viewer) and the list of graphic functions, whose first element is the active one. Each curve
// listed gets a line and a point manipulator whose click makes it active. While locked (1), clicks,
// the caption's change of curve and the context pop-ups do nothing.
class KORXYPlotDocument : public KORDlgDialog
{
public:
  KORXYPlotDocument(KORCommand* iFather, KORDlgWindow* iWindow, const KORString& iName,
                    XYPlotDocumentType iType = 0);
  ~KORXYPlotDocument() override;

  // "KORXYPlotDocument" at level 0, the host dialog's files after.
  std::string GetResourceFilename(int iLevel) const override;

  // The document's own list, never null.
  KORListPtrKORGraphicFunction* GetGraphicFunctions() { return &_functions; }
  // The first curve, or null.
  KORGraphicFunction* GetActiveFunction() { return _functions[1]; }
  virtual void SetActiveFunction(KORGraphicFunction* iCurve);
  // The click handler of the curves' manipulators (data: the curve); nothing while locked.
  virtual void ChangeActiveFunction(KORCommand* iManipulator, KORNotification* iNotification, void* iCurve);
  // The callback form of ChangeActiveFunction that the curves' activate notifications call (data: the
  // curve); modes that swap the click handler put this one back.
  void ChangeActiveFunctionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void AddFunction(KORGraphicFunction* iCurve);
  // Takes the curve out of the document without deleting it.
  void RemFunction(KORGraphicFunction* iCurve);

  virtual KOR2DViewer* GetViewer() { return _viewer; }
  virtual KOR2DViewer* GetCaptionViewer() { return _captionViewer; }
  KORXAxis* GetXAxis() { return _xAxis; }
  virtual KORGrid* GetGrid() { return _grid; }
  virtual KORFEAxisManager* GetAxisManager() { return _axisManager; }
  KOREditorCaption* GetCaption() { return _caption; }
  // The frame beside the plot for an editor's tools; null in a plain plot.
  KORDlgFrame* GetDialogFrame() { return _dialogFrame; }
  XYPlotDocumentType GetDocumentType() const { return _type; }
  // The given father, or the document itself.
  KORCommand* GetDocumentFather() { return _documentFather; }

  virtual void Refresh();
  virtual void Reframe();
  int GetLockState() const { return _lock; }
  void SetLockState(int iState) { _lock = iState ? 1 : 0; }

  KORNotification* GetFECloseNotification();
  KORNotification* GetFEEndFirstCleanNotification();
  // Sends the close notification to the father.
  virtual void EndEditorDocument();

  // The caption viewer's update handler.
  void UpdateCaption(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  // Hides the document, removes every curve and ends with the end-of-first-clean notification.
  virtual void DestroyXYPlot();
  void Clean(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  // Context handlers of the curves' manipulators: open the curve's pop-up when unlocked.
  void CallPopupPoint(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void CallPopupLine(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  // The line and point manipulators of a listed curve (null when not listed).
  KOR2DManipulator* GetLineManipulator(KORGraphicFunction* iCurve);
  KOR2DManipulator* GetPointManipulator(KORGraphicFunction* iCurve);
  // The curve whose manipulators call back into the document on "edit", or null.
  KORGraphicFunction* GetEditSubscriber() { return _editCurve; }

private:
  struct CurveManipulators
  {
    KORGraphicFunction* curve;
    KOR2DManipulator* line;
    KOR2DManipulator* point;
  };

  void BuildPlot();
  CurveManipulators* FindManipulators(KORGraphicFunction* iCurve);
  void CreateManipulators(KORGraphicFunction* iCurve);
  void DestroyManipulators(KORGraphicFunction* iCurve);
  void MoveEditSubscriptions(KORGraphicFunction* iCurve);
  void RemoveEditSubscriptions();
  void PreactivateCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void MoveCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void EndContextCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void EditCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OpenPopup(KORGraphicFunction* iCurve);

  // The calls into the axes, the grid and the caption, kept together (KORXYPlotDocumentParts.cpp).
  void CreateAxesAndCaption();
  void DeleteAxesAndCaption();
  void CreateGrid();
  void DeleteGrid();
  void AttachCurveToAxes(KORGraphicFunction* iCurve);
  void DetachCurveFromAxes(KORGraphicFunction* iCurve);
  void UndisplayAxisManager();
  void UpdateXAxis();
  void CallCaptionUpdate();
  void UpdateCaptionDescriptions();
  void DeleteCaptionDescriptions();
  void DisplayDecorations(KOR2DViewer* iViewer);
  bool GetFrameRange(float& oXMin, float& oXMax, float& oYMin, float& oYMax);
  KORDialog* CreateCurvePopup(KORGraphicFunction* iCurve);

  KORListPtrKORGraphicFunction _functions;
  std::vector<CurveManipulators> _manipulators;
  KORGraphicFunction* _editCurve = nullptr;
  KORCommand* _documentFather;
  XYPlotDocumentType _type;
  KOR2DViewer* _viewer = nullptr;
  KOR2DViewer* _captionViewer = nullptr;
  KORDlgFrame* _dialogFrame = nullptr;
  KORXAxis* _xAxis = nullptr;
  KORFEAxisManager* _axisManager = nullptr;
  KORGrid* _grid = nullptr;
  KOREditorCaption* _caption = nullptr;
  int _lock = 0;
  KORFECloseNotification* _closeNotification;
  KORFEEndFirstCleanNotif* _endFirstCleanNotification;
  bool _refreshing = false;
};

#endif
