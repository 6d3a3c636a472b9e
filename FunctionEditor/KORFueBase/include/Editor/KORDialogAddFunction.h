#ifndef KORDialogAddFunction_h
#define KORDialogAddFunction_h

#include "KORDlgDialog.h"
#include "KORFETypeFunction.h"

class KORDialogAddConstraint;
class KORDialogDefineCoeff;
class KORDialogEditor;
class KORDlgEditor;
class KORDlgRadioButton;
class KORGraphicFunction;

// The "Define" dialog of a new piece: its interval, continuity, kind and way of definition. It
// collects input only; the function is not changed from it.
class KORDialogAddFunction : public KORDlgDialog
{
public:
  KORDialogAddFunction(KORGraphicFunction* iCurve, KORDialogEditor* iFrame, int iPolynomial, int iSine,
                       int iExponential);
  ~KORDialogAddFunction() override;

  virtual void StartModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void EndModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void ContinuityModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void TypeFunctionModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void TypeDefinitionModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);

  KORGraphicFunction* GetGraphicFunction() const { return _curve; }
  float GetStart() const { return _start; }
  float GetEnd() const { return _end; }
  int GetContinuity() const { return _continuity; }
  TypeFunction GetKind() const { return _kind; }
  int GetDefinition() const { return _definition; }
  KORDialogDefineCoeff* GetCoeffDialog() const { return _coeffDialog; }
  KORDialogAddConstraint* GetConstraintDialog() const { return _constraintDialog; }

private:
  void BuildWidgets();
  void OpenCoeffDialog();
  void OpenConstraintDialog();
  void CloseSubDialogs();

  KORGraphicFunction* _curve;
  KORDialogEditor* _frame;
  float _start = 0.f;
  float _end = 1.f;
  int _continuity = 0;
  TypeFunction _kind = Polynomial;
  int _definition = 0;
  int _polynomial;
  int _sine;
  int _exponential;
  KORDlgEditor* _startEditor = nullptr;
  KORDlgEditor* _endEditor = nullptr;
  // Continuities 0 to 3.
  KORDlgRadioButton* _continuityButtons[4] = {};
  // Kinds 1, 2 and 0, in that order.
  KORDlgRadioButton* _kindButtons[3] = {};
  // By coefficients, by constraints.
  KORDlgRadioButton* _definitionButtons[2] = {};
  KORDialogAddConstraint* _constraintDialog = nullptr;
  KORDialogDefineCoeff* _coeffDialog = nullptr;
};

#endif
