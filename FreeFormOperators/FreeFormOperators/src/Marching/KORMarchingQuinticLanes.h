#ifndef KORMarchingQuinticLanes_h
#define KORMarchingQuinticLanes_h

// The quintic reduction's loops over the points of a row: the points' Hermite quintics, their squared
// distances to a row and the closest parameters. Each is written once as a template on the four-double
// form (Support/KORDoubleQuad.h), run in four-double registers where the processor has them and as pairs
// otherwise; each lane takes the scalar arithmetic of its own point, so both forms give the same bits.
// Points go by fours (a short last group repeats its last point): a group's quintics are 72 values,
// coefficient p of coordinate c of its four points at 4 (6 c + p); its summed squares 44 values, power k
// at 4 k. So the groups load and store whole registers.
class KORMarchingQuinticLanes
{
public:
  static constexpr long kGroup = 4;
  static constexpr long kGroupQuintics = 72;
  static constexpr long kGroupSquares = 44;

  // Which form runs: the one this processor has room for, or one named (tests). Wide on a processor
  // without four-double registers runs the pairs.
  enum class Form
  {
    Chosen,
    Wide,
    Pairs
  };

  // The groups that hold iCount points, and point j's first value in a layout of iGroupSize values a group.
  static long Groups(long iCount) { return (iCount + kGroup - 1) / kGroup; }
  static long Lane(long iJ, long iGroupSize) { return iGroupSize * (iJ / kGroup) + iJ % kGroup; }

  // The ends of a piece: value rows, first and second derivatives at a, then at b; point j's three
  // coordinates at first + j x stride of each row.
  struct Ends
  {
    const double* rows[6];
    long first, stride, count;
  };

  // The quintics of the points on [0, iLength] (KORMathHermiteQuinticHigh); a zero length keeps the
  // Taylor quadratic at a.
  static void Quintics(const Ends& iEnds, double iLength, double* oQuintics, Form iForm = Form::Chosen);
  // The summed squares (11 powers) of the quintics of iCount points less row iX (point j at iX + j x iStride).
  static void Squares(const double* iQuintics, const double* iX, long iStride, long iCount, double* oSquares,
                      Form iForm = Form::Chosen);
  // Each point's closest parameter on [0, length] from start: the root of its squared distance's slope
  // where the slope changes sign across the piece, else start. Pieces given together search side by side.
  struct Piece
  {
    const double* squares;
    long count;
    double start, length;
    double* sigmas;
  };
  static void Closest(const Piece* iPieces, int iCount, Form iForm = Form::Chosen);
  static void Closest(const double* iSquares, long iCount, double iStart, double iLength, double* oSigmas,
                      Form iForm = Form::Chosen)
  {
    const Piece piece{iSquares, iCount, iStart, iLength, oSigmas};
    Closest(&piece, 1, iForm);
  }

  // Each point's squared distance at its closest parameter: its 11 powers at iSigmas[j] by Horner's scheme.
  // iSigmas and oDistances hold Groups(iCount) x 4 values (the last group's spare lanes are read and written).
  static void Distances(const double* iSquares, const double* iSigmas, long iCount, double* oDistances,
                        Form iForm = Form::Chosen);

  static bool HasWide();
};

#endif
