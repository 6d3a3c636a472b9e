#ifndef KORDialogDefineCoeff_h
#define KORDialogDefineCoeff_h

#include "KORDlgDialog.h"
#include "KORFETypeFunction.h"

class KORDialogEditor;
class KORDlgContainer;
class KORDlgFrame;
class KORDlgSpinner;

// The coefficients of a new piece, by kind: a degree spinner and one editor per coefficient for a
// polynomial, four fixed editors for a sine, three for an exponential. The values typed are kept in
// the editors; no piece is made from them yet.
class KORDialogDefineCoeff : public KORDlgDialog
{
public:
  KORDialogDefineCoeff(KORDialogEditor* iFrame, TypeFunction iKind);

  virtual void DegreModifyCB(KORCallbackEvent, void*, KORNotification*, KORCallbackData, KORCallback);
  virtual void BuildCoeff(int iDegree);

  TypeFunction GetKind() const { return _kind; }
  int GetDegree() const { return _degree; }
  KORDlgSpinner* GetDegreeSpinner() const { return _spinner; }
  KORDlgContainer* GetCoeffContainer() const { return _container; }
  KORDlgFrame* GetCoeffFrame() const { return _coeffFrame; }

private:
  void BuildPolynomial();
  void BuildFixed(int iCount);

  TypeFunction _kind;
  int _degree = 3;
  KORDlgSpinner* _spinner = nullptr;
  KORDlgContainer* _container = nullptr;
  KORDlgFrame* _coeffFrame = nullptr;
};

#endif
