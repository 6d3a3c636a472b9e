#ifndef KORYAxisRep_h
#define KORYAxisRep_h

#include "KORFEAxisRep.h"

class KORYAxis;

// The Y axis drawn at the left of the plot over its display range: its line, ticks at the values to
// display (scaled to plot coordinates) and labels.
class KORYAxisRep : public KORFEAxisRep
{
public:
  explicit KORYAxisRep(KORYAxis* iAxis);
  const char* GetClassNameW() override { return "KORYAxisRep"; }
  void CreateGP() override;
};

#endif
