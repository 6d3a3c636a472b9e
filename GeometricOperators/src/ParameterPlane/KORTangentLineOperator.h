#ifndef KORTangentLineOperator_h
#define KORTangentLineOperator_h

#include "KORMathPoint.h"

#include <vector>

class KORCrvParam;
class KORCrvParamPairResult;
class KORGeoFactory;
class KORLine;
class KORMathVector2D;
class KORPLine;
class KORSurParam;
class KORSurface;

// What the two tangent-line operators share: the chain of contact pairs sorted by the first, its
// iteration, the singular flag, the p-line and 3D line of the current pair, and the log-book lines
// of these calls. Public is the operator's public class.
template <class Public>
class KORTangentLineOperator : public Public
{
public:
  ~KORTangentLineOperator() override;

  // Frees the results, clears the flag, runs Compute and resets the iteration.
  int Run() override;
  short DetectsSingularities() const override { return _singular; }
  long GetNumberOfTangentLines() const override;
  void BeginningTangentLine() override;
  unsigned char NextTangentLine() override;
  KORPLine* GetPLine() const override;
  KORLine* Get3DLine() const override;

protected:
  explicit KORTangentLineOperator(KORGeoFactory* iFactory);

  // The search of one run: Store each solution and set _singular when the tangents are infinitely many.
  virtual void Compute() = 0;
  // The ends of the current line, the contact C and the curve's UV derivative T there (the line
  // runs from C - T to C + T when its ends are one point), and the surface it lies on.
  virtual void CurrentLine(KORSurParam& oStart, KORSurParam& oEnd, KORSurParam& oContact, KORMathVector2D& oTangent,
                           KORSurface*& oSurface) const = 0;
  virtual const char* LogId() const = 0;

  // Stores the pair unless an earlier solution of the run, stored or not, had both of its points
  // within the resolution of iA and iB.
  void Store(const KORCrvParam& iFirst, const KORCrvParam& iSecond, const KORMathPoint& iA, const KORMathPoint& iB);
  // The current pair; raises 0x20005 ("NextTangentLine", iGetter) when there is none.
  const KORCrvParamPairResult& Current(const char* iGetter) const;
  double Resolution() const;

  short _singular = 0;

private:
  KORPLine* PLine() const;

  long _count = 0;
  KORCrvParamPairResult* _results = nullptr;
  KORCrvParamPairResult* _current = nullptr;
  // The 3D points of every solution of the run, for the duplicate test.
  std::vector<KORMathPoint> _seen;
};

#endif
