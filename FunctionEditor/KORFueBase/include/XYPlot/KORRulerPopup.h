#ifndef KORRulerPopup_h
#define KORRulerPopup_h

#include "KORFEPopup.h"

class KORRuler;

// The pop-up of a ruler: it shows the abscissa and the value; Apply moves the ruler to the abscissa
// typed (SetX), OK applies and closes.
class KORRulerPopup : public KORFEPopup
{
public:
  KORRulerPopup(KORDialog* iParent, KORRuler* iRuler);
  KORRuler* GetRuler() { return _ruler; }
  void SetX(double iX) { _x = iX; }
  double GetX() const { return _x; }
  void Apply() override;
  void ApplyAndExit() override;

private:
  KORRuler* _ruler;
  double _x;
};

#endif
