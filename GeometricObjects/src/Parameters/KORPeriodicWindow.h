#ifndef KORPeriodicWindow_h
#define KORPeriodicWindow_h

// Brings a value by whole periods into the window [start, start + period], widened on both sides by
// (|start - value| + 1) x KOREpsg so that a value within that tolerance of an end stays where it is.
// Raises an input error for a value or start that is not finite and for a period that is not a
// positive finite number.
class KORPeriodicWindow
{
public:
  static double Shift(double iValue, double iStart, double iPeriod);
};

#endif
