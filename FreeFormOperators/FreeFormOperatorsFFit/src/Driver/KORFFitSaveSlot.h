#ifndef KORFFitSaveSlot_h
#define KORFFitSaveSlot_h

struct KORFFitKnotData;

// A saved state of the iteration: its pool buffer (grown, never shrunk, while the fit runs).
struct KORFFitSaveSlot
{
  void* handle = nullptr;
  double* data = nullptr;
  long capacity = 0;
  bool saved = false;

  void Release();
};

// What the driver keeps per point beside the knot data, saved and restored with it: count arrays of
// lengths[k] reals.
struct KORFFitTrailingBlock
{
  static constexpr long MaxArrays = 6;
  long count = 0;
  double* arrays[MaxArrays] = {};
  long lengths[MaxArrays] = {};
};

// Saves (mode 1) the state of the fit into the slot, or restores it (mode 2): the knot vector's
// breakpoints (positions, parameters, continuities), its span weights and control points, and the
// trailing block. What follows from the breakpoints (knots, span tables, power basis and the points'
// span data) is the caller's to compute again after a restore (FRFWLCBSP). A restore first makes the
// work arrays hold the saved spans (iExtraUnits beyond them). Error 36 (stage 5 saving, 10 restoring);
// a slot never saved restores nothing.
int FRFWLSRIT(long iMode, KORFFitKnotData& ioData, const KORFFitTrailingBlock& ioTrailing, long iExtraUnits,
              KORFFitSaveSlot& ioSlot, int& oError);

#endif
