#ifndef KORMathMinimizeXY_h
#define KORMathMinimizeXY_h

#include "KORMathDiagnostic.h"
#include "KORMathInterval2D.h"
#include "KORMathSetOfPointsND.h"

#include <memory>
#include <vector>

class KORMathAttrList;
class KORMathFunctionXY;
class KORMinimizeXYWork;

// The local minima of a function of two variables in a closed rectangle (KORMathFunctionXY::Minimize
// builds one on the function). A search samples a grid, then runs the search step FMinimize on the
// whole rectangle: with the interval forms of the value and the slopes, a branch and bound that
// keeps the boxes where the slopes may vanish (and, with the curvatures, contracts them by interval
// Newton steps), else a refinement of the grid's lowest samples. Unless only interior minima are
// asked, the four sides are then searched as functions of one variable. Every candidate is polished
// by a Newton descent kept in the rectangle (from values alone, by a simplex descent, when the
// function serves no derivative), then filtered by the options.
//
// A subclass may replace the search step and build its own from the protected services; they work
// during a Minimize call, on the rectangle, the minima found and the bound of that call.
class KORMathMinimizeXY
{
public:
  // Bits of the search step's flags.
  static constexpr long FlagInterior = 0x1;       // only minima inside the rectangle are wanted
  static constexpr long FlagIntervalSearch = 0x2; // a search with the interval forms is wanted
  static constexpr long FlagAbsolute = 0x4;       // only the absolute minimum is wanted

  // Refers to the function, which must outlive the minimiser.
  explicit KORMathMinimizeXY(const KORMathFunctionXY* iFunction);
  KORMathMinimizeXY(const KORMathMinimizeXY&) = delete;
  KORMathMinimizeXY& operator=(const KORMathMinimizeXY&) = delete;
  virtual ~KORMathMinimizeXY();

  const KORMathFunctionXY* GetFunction() const { return _function; }

  // Appends the (x, y) of the local minima in iDomain to the two-dimensional set, lowest value first.
  // 0, or 2 when the function is constant on the rectangle (its low corner is then appended alone).
  // Options, read at every call:
  // - "GridGlobalOptimum": a grid of "SamplingPointsX" x "SamplingPointsY" samples (8 x 8 when absent)
  //   whose local minima are refined, and nothing else (the fast search);
  // - "InteriorExtremum": only minima of the function around them, as if the rectangle did not stop
  //   it: none held by a side, but a minimum lying on a side where the slopes vanish (as at the join
  //   of two patches) stays;
  // - "AbsoluteExtremum": the lowest minimum alone;
  // - "LimitValue": only minima whose value is not above it; with "AbsoluteExtremum" it also bounds
  //   the search, which discards the boxes that cannot go below it;
  // - "TolForCst": the largest spread of values of a constant function (KORSqrtEpsg x (1 + max |f|)
  //   when absent).
  // Nothing is appended for an empty or unbounded rectangle.
  virtual KORMathDiagnostic Minimize(const KORMathInterval2D& iDomain, KORMathSetOfPointsND& ioSolutions,
                                     const KORMathAttrList* iOptions = nullptr);
  // A local minimum in iRectangle reached by descent from iStart, written to oMinimum ((x, y); may be
  // iStart). 0 when the descent converged, 1 when it stopped first (oMinimum is then the lowest point
  // reached).
  KORMathDiagnostic LocalMinimization(const KORMathInterval2D& iRectangle, const double* iStart, double* oMinimum);
  // Newton's descent from ioPoint ((x, y)) kept in iBounds, from values alone when the function serves
  // no derivative; ioPoint receives the point reached. 1 when it converged to a local minimum, else 0.
  int MinimizeNewton(double* ioPoint, const KORMathInterval2D& iBounds);

  // The search step on iBox: records the local minima it finds through AddMinimum (ioSolutions is
  // the set AddMinimum fills; ioBest the bound AddMinimum keeps), iSamplesX x iSamplesY the grid for a
  // grid search. The base runs the interval search when iFlags holds FlagIntervalSearch and the
  // function serves the interval forms of its value and slopes, else DMinimize. 0.
  virtual KORMathDiagnostic FMinimize(const KORMathInterval2D& iBox, KORMathSetOfPointsND& ioSolutions, long iFlags,
                                      double& ioBest, long iSamplesX, long iSamplesY);

protected:
  // Interval Newton steps on the slopes over iBox, splitting the box when they stall: the stationary
  // points they isolate are polished and the minima recorded. -1 when it cannot work on this box (no
  // interval forms of the curvatures, or no contraction at all), else 1 (the box is handled).
  int MinimizeIntervalNewton(const KORMathInterval2D& iBox);
  // Grid search on iBox with iSamplesX x iSamplesY samples: every sample not above its neighbours
  // starts a descent in the whole rectangle of the search, and the minima reached are recorded. 0.
  KORMathDiagnostic DMinimize(const KORMathInterval2D& iBox, long iFlags, double& ioBest, long iSamplesX,
                              long iSamplesY);
  // Records the minimum (iX, iY) when its value is not above the bound; in an absolute search the
  // bound comes down to it. 1 when recorded, else 0.
  int AddMinimum(double iX, double iY);
  // The rectangle and the bound of the search in progress.
  const KORMathInterval2D& GetDomain() const { return _domain; }
  double GetBest() const { return _best; }

private:
  struct Options;

  void ReadOptions(const KORMathAttrList* iOptions, Options& oOptions) const;
  void SampleGrid(const KORMathInterval2D& iBox, long iSamplesX, long iSamplesY);
  bool IsConstant(const Options& iOptions);
  bool TrustsIntervalForms() const;
  // Whether the side iSide (x fixed when iAlongY, at the low end when iAtLow) may hold a minimum: not
  // when the interval forms show the function above the bound on it, or going down into the
  // rectangle all along it.
  bool SideMayHoldMinima(const KORMathInterval2D& iSide, bool iAlongY, bool iAtLow) const;
  void IntervalSearch(const KORMathInterval2D& iBox);
  // iCurvature: the enclosures of fxx, fxy, fyy over iBox when known, else null.
  int IntervalNewton(const KORMathInterval2D& iBox, int iDepth, const KORMathInterval* iCurvature);
  void SearchSides(const Options& iOptions);
  // For a point on a side of the rectangle: -1 when the function goes down into the rectangle across
  // a side it lies on, 1 when it goes up across one (the side holds the point), 0 when the slopes
  // across are flat or the point lies on no side.
  int SideSlopeSign(double iX, double iY) const;
  // Whether (iX, iY) is a minimum of the function around it, as if the rectangle did not stop it:
  // inside, or on a side with flat slopes across and no saddle.
  bool IsFreeMinimum(double iX, double iY) const;
  void PolishMiddle(const KORMathInterval2D& iBox);
  void Deliver(const Options& iOptions, KORMathSetOfPointsND& ioSolutions);
  int Descend(double* ioPoint, const KORMathInterval2D& iBounds, double& oValue);

  const KORMathFunctionXY* _function;
  std::unique_ptr<KORMinimizeXYWork> _work;
  KORMathInterval2D _domain;
  KORMathSetOfPointsND _found;
  double _best = 0.0;
  bool _absolute = false;
  // Whether the interval forms of the value and the slopes serve the search in progress.
  bool _intervals = false;
  // The spread of the sampled values: the scale of the slopes tests.
  double _spread = 0.0;
};

#endif
