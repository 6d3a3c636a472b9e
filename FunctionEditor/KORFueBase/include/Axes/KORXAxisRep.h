#ifndef KORXAxisRep_h
#define KORXAxisRep_h

#include "KORFEAxisRep.h"

class KORXAxis;

// The X axis drawn along the bottom of the plot: its line, ticks at the values to display and labels.
class KORXAxisRep : public KORFEAxisRep
{
public:
  explicit KORXAxisRep(KORXAxis* iAxis);
  const char* GetClassNameW() override { return "KORXAxisRep"; }
  void CreateGP() override;
};

#endif
