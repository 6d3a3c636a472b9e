#ifndef CheckPotDeVin_h
#define CheckPotDeVin_h

class KORTrace;

// The switch (environment variable CheckPotDeVin) that makes tolerated check-up errors severe.
class CheckPotDeVin
{
public:
  // 1 when the switch is on; the first call reads it.
  static int IsOn();
  // Deletes the trace at the end of the process.
  static void CleanAtExit();

  static int _InitDone;
  static KORTrace* _CheckPotDeVin;
};

#endif
