#ifndef KORDialogEditor_h
#define KORDialogEditor_h

#include "KORDlgFrame.h"
#include "KORFEListTypes.h"

#include <vector>

class KOR2DViewer;
class KOR2DRep;
class KORDialogAddConstraint;
class KORDialogAddFunction;
class KORDlgContainer;
class KORDlgNotify;
class KORDlgPushButton;
class KOREditorDocument;
class KORGraphicFunction;

// The frame of the editor mode, for one curve: buttons by kind of function (add a piece, add a
// constraint, delete; or add a point, delete), the dialogs they open, and one interval marker per
// piece while the frame lives.
class KORDialogEditor : public KORDlgFrame
{
public:
  KORDialogEditor(KORGraphicFunction* iCurve, KOREditorDocument* iDocument, KORDlgContainer* iZone);
  ~KORDialogEditor() override;

  virtual KORListPtrKORInterval* GetInterval();
  virtual KORGraphicFunction* GetGraphicFunction();
  virtual void AddFunctionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void AddConstraintCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void DeleteCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void DeleteInfoPopup(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void ExitAddFunction();
  virtual void NextAddFunction(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void ExitAddConstraint();

  KORDialogAddFunction* GetAddFunctionDialog() const { return _addFunction; }
  KORDialogAddConstraint* GetAddConstraintDialog() const { return _addConstraint; }
  KORDlgNotify* GetInstructionBox() const { return _instructionBox; }
  KORDlgPushButton* GetButton(int iIndex) const { return iIndex >= 0 && iIndex < 3 ? _buttons[iIndex] : nullptr; }
  // The constraint marks shown while editing (null for a point-by-point function).
  const std::vector<KOR2DRep*>* GetConstraintReps() const { return _constraintReps; }

private:
  enum FunctionKind
  {
    Other,
    Pieces,
    PointByPoint
  };
  void ExitAddFunctionCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void ExitAddConstraintCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  void OpenAddFunction();
  void BuildButtons();
  void BuildIntervals();
  void RemoveButtonSubscriptions();

  KORGraphicFunction* _curve;
  KOREditorDocument* _document;
  KOR2DViewer* _viewer = nullptr;
  int _polynomial = 1;
  int _sine = 1;
  int _exponential = 1;
  FunctionKind _kind = Other;
  KORDlgPushButton* _buttons[3] = {};
  KORDialogAddFunction* _addFunction = nullptr;
  KORDialogAddConstraint* _addConstraint = nullptr;
  KORDlgNotify* _instructionBox = nullptr;
  KORListPtrKORInterval* _intervals = nullptr;
  std::vector<KOR2DRep*>* _constraintReps = nullptr;
};

#endif
