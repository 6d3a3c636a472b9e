#ifndef KORFunctionEvalCache_h
#define KORFunctionEvalCache_h

#include <cmath>
#include <limits>
#include <vector>

class KORListPtrKORPrimaryFunction;
class KORPrimaryFunction;

// What a function's evaluation reads at random abscissae, laid out densely: the starts alone for the
// search, and each plain polynomial piece's coefficients in one cache line, evaluated by the piece's own
// Horner scheme. A piece served otherwise (another kind, a lent collection, too many coefficients) has
// no block, and its value comes out NaN so that the caller asks the piece itself.
class KORFunctionEvalCache
{
public:
  static constexpr int kSlots = 7;
  // Lookup answers besides a rank from 0.
  static constexpr int kOutside = -1;
  static constexpr int kUnsure = -2;

  bool IsValid() const { return _valid; }
  void Invalidate() { _valid = false; }
  void Rebuild(KORListPtrKORPrimaryFunction& iPieces);
  // Rewrites the block of the piece at iRank (from 0) when it is there; false otherwise.
  bool Refresh(int iRank, KORPrimaryFunction* iPiece);
  // Moves the piece's start when it is found at its old start; false otherwise.
  bool MoveStart(KORPrimaryFunction* iPiece, double iOldStart, double iNewStart);
  int RankOf(KORPrimaryFunction* iPiece, double iStart) const;

  // The rank of the piece covering x as the function's own lookup finds it, kOutside where none
  // covers x, kUnsure where the starts are out of order.
  int Find(double iX) const
  {
    const int count = static_cast<int>(_starts.size());
    if (count == 0 || std::isnan(iX))
      return kOutside;
    const double* starts = _starts.data();
    if (iX < starts[0] || iX > starts[count - 1])
      return kOutside;
    if (iX == starts[0])
      return 0;
    if (iX == starts[count - 1])
      return count - 1;
    const double* base = starts;
    int remaining = count;
    while (remaining > 1)
    {
      const int half = remaining / 2;
      __builtin_prefetch(&base[half / 2]);
      __builtin_prefetch(&base[half + half / 2]);
      base = base[half] <= iX ? base + half : base;
      remaining -= half;
    }
    const int rank = static_cast<int>(base - starts);
    return rank + 1 < count && base[0] <= iX && iX < base[1] ? rank : kUnsure;
  }

  // The value of the piece at iRank, NaN when the piece must answer itself.
  double Value(int iRank, double iX) const
  {
    const Block& block = _blocks[static_cast<size_t>(iRank)];
    if (block.first < 0)
      return std::numeric_limits<double>::quiet_NaN();
    const double u = iX - _starts[static_cast<size_t>(iRank)];
    double value = 0.0;
    for (int i = block.first; i < kSlots; ++i)
      value = value * u + block.c[i];
    return value;
  }

  KORPrimaryFunction* Piece(int iRank) const { return _pieces[static_cast<size_t>(iRank)]; }

private:
  // The coefficients fill the last slots from c[first]; first is -1 where the piece answers itself.
  struct alignas(64) Block
  {
    int first;
    double c[kSlots];
  };
  static void Fill(Block& oBlock, KORPrimaryFunction* iPiece);

  std::vector<double> _starts;
  std::vector<Block> _blocks;
  std::vector<KORPrimaryFunction*> _pieces;
  bool _valid = false;
};

#endif
