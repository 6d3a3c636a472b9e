#ifndef KORFunctionYRange_h
#define KORFunctionYRange_h

#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class KORListPtrKORPrimaryFunction;
class KORPrimaryFunction;

// A function's y range kept as its pieces change: each piece's own range, and all of them sorted, so
// that a change reads again only the pieces it touched. Pieces that may change unseen (coefficients
// lent out, kinds that keep their own tables) are read at every computation.
class KORFunctionYRange
{
public:
  // Everything is read again at the next computation.
  void Invalidate();
  // The pieces are all gone.
  void Clear()
  {
    Invalidate();
    _volatile.clear();
  }
  // The piece's range may have changed; iVolatile: it may also change unseen from now on.
  void Touch(KORPrimaryFunction* iPiece, bool iVolatile);
  // The piece left the function.
  void Forget(KORPrimaryFunction* iPiece);
  // The pieces read at every computation.
  const std::unordered_set<KORPrimaryFunction*>& Volatile() const { return _volatile; }
  // The range over the pieces: as a fold of min and max from the first piece, whose NaN stays and
  // whose followers' NaN are passed over. False for no piece.
  bool Compute(KORListPtrKORPrimaryFunction& iPieces, double& oMin, double& oMax);

private:
  using Sorted = std::multiset<double>;
  // A piece's range, with its places in the sorted sets (their end for a NaN, which is not sorted).
  struct Entry
  {
    double min;
    double max;
    Sorted::iterator atMin;
    Sorted::iterator atMax;
  };
  void Read(KORPrimaryFunction* iPiece);
  void Drop(const Entry& iEntry);
  // Moves a value's place to a new value, reusing its node; end for NaN.
  static Sorted::iterator Replace(Sorted& ioSorted, Sorted::iterator iAt, double iValue);

  std::unordered_map<KORPrimaryFunction*, Entry> _entries;
  Sorted _mins;
  Sorted _maxes;
  std::vector<KORPrimaryFunction*> _touched;
  std::unordered_set<KORPrimaryFunction*> _volatile;
  bool _valid = false;
};

#endif
