#ifndef KORCSGContinue_h
#define KORCSGContinue_h

// The continue-on-failure switch of the conversion, 0 when the library loads. The driver turns it on;
// while it is on, a node goes on with its right operand although the left one failed, and a node left
// without a result takes its operand's result.
extern "C"
{
  extern int CSGContinue;
  // The switch.
  int KORCSGContinue();
  // Sets the switch; 1.
  int KORCSGContinueOn();
  // Clears the switch; 1.
  int KORCSGContinueOff();
}

#endif
