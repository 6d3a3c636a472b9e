#ifndef KORNurbsKnotSequence_h
#define KORNurbsKnotSequence_h

#include <cstddef>
#include <vector>

class KORKnotVector;

// The flattened knot sequence t of a knot vector, numbered as for a clamped vector of degree d:
// pole j (from 0) acts on [t(j), t(j + d + 1)], and real arc c (from 1) is the span s(c), with
// t(s) its start knot and poles s - d to s acting on it. A periodic vector is unrolled without
// end: t(j) is defined for every j and pole indices wrap modulo the pole count. A periodic vector
// whose end knots have multiplicity d + 1 gives the same sequence as the clamped one.
//
// The sequence also carries the B-spline arithmetic shared by the multi-form operations, on pole
// rows: a row holds the (homogeneous) coordinates of one pole rank for every form, iWidth values.
class KORNurbsKnotSequence
{
public:
  explicit KORNurbsKnotSequence(const KORKnotVector& iKnotVector);

  long Degree() const { return _degree; }
  long PoleCount() const { return _poleCount; }
  long ArcCount() const { return static_cast<long>(_knots.size()) - 1; }
  bool IsPeriodic() const { return _periodic; }
  double Period() const { return _knots.back() - _knots.front(); }
  const std::vector<double>& Knots() const { return _knots; }
  const std::vector<long>& Multiplicities() const { return _multiplicities; }

  double At(long iIndex) const
  {
    if (_periodic)
      return PeriodicAt(iIndex);
    const long last = static_cast<long>(_flat.size()) - 1;
    return _flat[static_cast<std::size_t>(iIndex < 0 ? 0 : (iIndex > last ? last : iIndex))];
  }
  // Span of a real arc (from 1), and of an arc of any period for a periodic sequence.
  long SpanOfArc(long iArc) const;
  // The same for a real arc (from 1) of a sequence that is not periodic.
  long SpanOfRealArc(long iArc) const { return _arcSpans[static_cast<std::size_t>(iArc - 1)]; }
  // Arc (from 1, of any period when periodic) whose interval holds iParameter; the first or last
  // arc outside a clamped range.
  long ArcOf(double iParameter) const;
  // Real arc (from 1) of an arc of any period.
  long RealArc(long iArc) const;
  // Start knot of an arc of any period.
  double ArcStart(long iArc) const;
  // Span whose non-empty interval holds iParameter.
  long SpanOf(double iParameter) const { return SpanOfArc(ArcOf(iParameter)); }
  // Real 0-based pole index of a virtual one.
  long RealPole(long iPole) const
  {
    if (_periodic)
      return PeriodicPole(iPole);
    return iPole < 0 ? 0 : (iPole > _poleCount - 1 ? _poleCount - 1 : iPole);
  }

  // Value at iArguments (d values) of the blossom of the polynomial piece on iSpan, written to
  // oRow; ioScratch holds BlossomScratchSize(d, iWidth) values.
  void Blossom(const double* iRows, long iWidth, long iSpan, const double* iArguments, double* oRow,
               double* ioScratch) const;
  static std::size_t BlossomScratchSize(long iDegree, long iWidth);
  // Values and derivatives up to iOrder at iParameter of the d + 1 basis functions of iSpan:
  // oDerivatives[k * (d + 1) + r] ((iOrder + 1) x (d + 1) values) is the k-th derivative of the
  // function of pole iSpan - d + r. ioScratch holds BasisScratchSize(d) values.
  void BasisDerivatives(long iSpan, double iParameter, long iOrder, double* oDerivatives, double* ioScratch) const;
  static std::size_t BasisScratchSize(long iDegree)
  {
    const std::size_t size = static_cast<std::size_t>(iDegree + 1);
    return size * size + 4 * size;
  }

  // Rows of the poles of another sequence's knot vector that holds this one's knots (same first knot
  // and, when periodic, period) at the degree of this one (iElevated: one degree higher); exact.
  std::vector<double> RefinedRows(const double* iRows, long iWidth, const KORNurbsKnotSequence& iTarget,
                                  bool iElevated) const;
  // Row iPole of RefinedRows (not elevated) alone, written to oRow: a caller that reads a few arcs of the
  // refined form makes only their poles. ioWork holds RefinedRowWorkSize(iTarget, iWidth) values.
  void RefinedRow(const double* iRows, long iWidth, const KORNurbsKnotSequence& iTarget, long iPole, double* oRow,
                  double* ioWork) const;
  std::size_t RefinedRowWorkSize(const KORNurbsKnotSequence& iTarget, long iWidth) const
  {
    return static_cast<std::size_t>(iTarget.Degree()) + BlossomScratchSize(_degree, iWidth);
  }
  // Rows of the poles once a clamped sequence's degree is raised by iIncrement, each inner knot
  // gaining iIncrement in multiplicity: Bezier arcs elevated one after the other and their joins
  // removed back, appended to oRows. False, oRows untouched, when periodic or an inner knot is
  // discontinuous.
  bool ElevatedRows(const double* iRows, long iWidth, long iIncrement, std::vector<double>& oRows) const;
  // n choose k, as a double for the Bernstein weights.
  static double Binomial(long iN, long iK);

private:
  double PeriodicAt(long iIndex) const;
  // The span of this sequence whose piece's blossom gives pole iPole of iTarget, and the pole's
  // arguments (iTarget.Degree() values) in oArguments.
  long RefinedSpan(const KORNurbsKnotSequence& iTarget, long iPole, double* oArguments) const;
  long PeriodicPole(long iPole) const;

  long _degree = 1;
  long _poleCount = 0;
  bool _periodic = false;
  std::vector<double> _knots;
  std::vector<long> _multiplicities;
  // Clamped: every t(j). Periodic: one period, the knots of ranks 2 to n by their multiplicities.
  std::vector<double> _flat;
  // Span of each real arc.
  std::vector<long> _arcSpans;
};

#endif
