#ifndef KORDraftJunction_h
#define KORDraftJunction_h

class KORCrvLimits;
class KORCrvParam;
class KORCurve;
class KORDraftSurfaceComputerMk2;

// Where the drafts of two chained computers meet: the analysis of a junction, the extension of the
// curves' limits towards the other draft, and the replacement of a curve's end by a deformed spline
// that reaches the other draft. The results are the junction diagnostics of both computers.
class KORDraftJunction
{
public:
  static void Chain(KORDraftSurfaceComputerMk2& ioThis, KORDraftSurfaceComputerMk2* iPrevious,
                    const KORCrvParam& iPreviousParam, const KORCrvParam& iThisParam);
  static void RunPending(KORDraftSurfaceComputerMk2& ioThis);
  // Whether a draft on iCurve over iLimits exists with the computer's lengths.
  static bool DraftHolds(KORDraftSurfaceComputerMk2& iComputer, KORCurve* iCurve, const KORCrvLimits& iLimits);

private:
  struct Pair;
  static void Analyse(KORDraftSurfaceComputerMk2& ioThis, int iSide);
  static void Extend(Pair& ioPair);
  static bool ExtendLimits(KORDraftSurfaceComputerMk2& ioComputer, const KORCrvLimits& iLimits);
  // Grows the computer's replaced spline by the neutral curve's samples over iPiece.
  static void ExtendReplaced(KORDraftSurfaceComputerMk2& ioComputer, const KORCrvLimits& iPiece, bool iAtStart);
  static void Replace(Pair& ioPair);
  static bool ReplaceCurve(Pair& ioPair, bool iLeft, bool iAveraging);
};

#endif
