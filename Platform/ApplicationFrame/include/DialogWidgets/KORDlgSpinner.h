#ifndef KORDlgSpinner_h
#define KORDlgSpinner_h

#include "KORDialog.h"

// A number field with arrows: a user's Modify gives it a text; a finite number becomes its value and
// sends its modify notification, any other text (empty, words, nan, inf) leaves the value as it was
// and sends nothing. SetValue from code sends nothing. The range, when set, bounds the typed values.
class KORDlgSpinner : public KORDialog
{
public:
  KORDlgSpinner(KORDialog* iParent, const char* iName, unsigned long iStyle = 0) : KORDialog(iParent, iName, iStyle) {}

  void SetRange(double iMin, double iMax, double iStep);
  void GetRange(double& oMin, double& oMax, double& oStep) const;
  void SetValue(double iValue) { _value = iValue; }
  virtual double GetValue() const { return _value; }
  KORNotification* GetSpinnerModifyNotification() const;

  // The text's number when it is whole and finite (spaces around allowed).
  static bool ReadNumber(const std::string& iText, double& oValue);

protected:
  bool HandleUserEvent(const KORUserEvent& iEvent) override;
  // A value typed by the user, already read and bounded; false refuses it (nothing sent).
  virtual bool TakeTypedValue(double iValue);

private:
  double _value = 0.;
  double _min = 0.;
  double _max = 0.;
  double _step = 1.;
  bool _ranged = false;
};

#endif
