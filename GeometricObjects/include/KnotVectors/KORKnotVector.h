#ifndef KORKnotVector_h
#define KORKnotVector_h

#include "KORInlineArray.h"

#include <cstddef>
#include <memory>
#include <vector>

class KORMathPolynomX;
class KORNurbsKnotSequence;

// Knot vector of a B-spline or NURBS basis: degree, distinct knot values with their multiplicities,
// periodicity, and the polynomial form of the basis on each arc, computed on demand and cached.
//
// Knot ranks are 1-based. Internal arc c (1 <= c <= n - 1) runs from knots[c - 1] to knots[c];
// callers see arc c - index offset. Pole ranks are 1-based. A periodic vector repeats itself by
// whole periods T = last knot - first knot; its virtual knot, arc and pole indices wrap.
//
// The search cursor, the basis cache and the flattened sequence change inside const queries: a knot
// vector is used by one thread at a time.
class KORKnotVector
{
public:
  // An empty vector, as a moved-from one: fit only to be assigned or destroyed. It allocates nothing,
  // for records whose knots are read or set right after.
  KORKnotVector() noexcept;
  // Bezier vector of a degree: knots 0 and 1, both of multiplicity degree + 1.
  explicit KORKnotVector(long iDegree);
  // Uniform vector of iNbArcs arcs, knots iFirstKnot + i * iStep.
  KORKnotVector(const long& iDegree, const long& iIsPeriodic, const long& iNbArcs, double iFirstKnot,
                double iStep, long iIndexOffset = 0);
  // Non-uniform vector from distinct knots and their multiplicities.
  KORKnotVector(const long& iDegree, const long& iIsPeriodic, const long& iNbKnots, const double* iKnots,
                const long* iMultiplicities, long iIndexOffset = 0);
  // Vector of degree iContinuity + 1 with simple inner knots (clamped ends when not periodic).
  KORKnotVector(const long& iIsPeriodic, const long& iNbKnots, const double* iKnots, const long& iContinuity,
                long iIndexOffset = 0);
  // Copy with every knot mapped to iScale * knot + iShift.
  KORKnotVector(const KORKnotVector& iOther, double iScale = 1.0, double iShift = 0.0);
  KORKnotVector& operator=(const KORKnotVector& iOther);
  // The moved-from vector is left empty: fit only to be assigned or destroyed.
  KORKnotVector(KORKnotVector&& iOther) noexcept;
  KORKnotVector& operator=(KORKnotVector&& iOther) noexcept;
  // Virtual: vectors of derived classes are deleted through this class.
  virtual ~KORKnotVector();

  // Affine copy of another vector into this one, validated.
  void Set(const KORKnotVector& iOther, double iScale = 1.0, double iShift = 0.0);

  unsigned char IsPeriodic() const { return _isPeriodic; }
  unsigned char IsUniform() const { return _isUniform; }
  short GetDegree() const { return _degree; }
  short GetNumberOfControlPoints() const { return _nbPoles; }
  short GetNumberOfKnots() const { return _nbKnots; }
  short GetNumberOfArcs() const { return static_cast<short>(_nbKnots - 1); }
  short GetIndexOffset() const { return _indexOffset; }
  void GetKnots(const double*& oKnots) const { oKnots = _knots.data(); }
  void SetIndexOffset(const long& iIndexOffset);
  long GetKnotMultiplicity(const long& iKnotRank) const;
  // The multiplicities of knots 1 to the knot count, in place: those GetKnotMultiplicity gives (the ends of
  // a periodic vector share theirs).
  void GetMultiplicities(const long*& oMultiplicities) const { oMultiplicities = _multiplicities.data(); }
  // Local domain of a real arc: 0 and the arc's length.
  void GetInternalExtremities(long iArc, double& oLocalStart, double& oLocalEnd) const;
  void GetMaxExtremities(long& oFirstArc, double& oLocalStart, long& oLastArc, double& oLocalEnd) const;
  // Bytes held by the arrays and the cached polynomials.
  long GetSize() const;

  void SetNonUniformKnotVector(const long& iDegree, const long& iIsPeriodic, const long& iNbKnots,
                               const double* iKnots, const long* iMultiplicities, long iIndexOffset = 0);
  // The same, taking the arrays over (a reader's buffers, no copy); they are left empty.
  void SetNonUniformKnotVector(long iDegree, long iIsPeriodic, std::vector<double>&& ioKnots,
                               std::vector<long>&& ioMultiplicities, long iIndexOffset = 0);
  // A record reader's form of the setter above: the same vector and the same refusals. A vector never
  // set (no knots, no cache) is checked and filled in one pass over the arrays; any other, and any
  // fault, goes through the setter.
  void SetReadKnotVector(long iDegree, long iIsPeriodic, long iNbKnots, const double* iKnots,
                         const long* iMultiplicities, long iIndexOffset);
  void SetUniformKnotVector(const long& iDegree, const long& iIsPeriodic, const long& iNbArcs, double iFirstKnot,
                            double iStep, long iIndexOffset = 0);
  // Leaves the vector as a reset by its own knots and multiplicities at index offset 0 would, without
  // validating them again: the search cursor on the first arc, not marked uniform, offset 0. The basis and
  // the flattened sequence stay, as they depend on the knots alone. For a range change onto the same range.
  void ResetOnOwnKnots();
  // Takes the degree, periodicity, knots and multiplicities of a valid vector, without validating them
  // again, in the state the array constructor leaves them at index offset 0: not marked uniform, the
  // cursor on the first arc, no basis and no flattened sequence.
  void AssignKnotsOf(const KORKnotVector& iOther);
  void SetKnotValue(const long& iKnotRank, const double& iValue);
  void SetKnotMultiplicity(const long& iKnotRank, const long& iMultiplicity);
  void SetDegree(const long& iDegree);
  // Adds iCount knots, in increasing order, all after the last knot or all before the first;
  // iContinuities (may be null) gives the continuity at each new junction.
  void Extrapol(const long& iCount, const double* iKnots, const long* iContinuities = nullptr);

  // Arc (caller numbering) that holds a parameter; starts from and moves the cursor. A value on the
  // cursor's arc or on the next one is found here at once.
  long SearchArcFromParameter(const double& iParameter) const
  {
    if (!_isPeriodic && _cursorArc >= 1 && _cursorArc < _nbKnots)
    {
      const double* knots = _knots.data();
      const long c = _cursorArc;
      if (knots[c - 1] <= iParameter && iParameter <= knots[c])
        return c - _indexOffset;
      if (c + 1 < _nbKnots && knots[c] < iParameter && iParameter <= knots[c + 1])
      {
        _cursorArc = c + 1;
        return c + 1 - _indexOffset;
      }
    }
    return SearchArcFromCursor(iParameter);
  }
  virtual void ConvertGlobalToLocalParameter(const double& iGlobal, double& oLocal, long& oArc) const
  {
    oArc = SearchArcFromParameter(iGlobal);
    if (_isPeriodic)
      return LocalOnPeriodicArc(iGlobal, oLocal);
    oLocal = iGlobal - _knots[static_cast<std::size_t>(_cursorArc - 1)];
  }
  virtual void ConvertLocalToGlobalParameter(const double& iLocal, const long& iArc, double& oGlobal) const;

  // The degree + 1 basis polynomials of an arc, in its local parameter, copied into ioBasis:
  // an existing entry is assigned, a null entry receives a new polynomial owned by the caller.
  void PolynomialBasisForOneArc(const long& iArc, KORMathPolynomX** ioBasis) const;
  // The cached polynomials of an arc, valid until the next change of the vector.
  const KORMathPolynomX* const* GetPolynomialBasisForOneArc(const long& iArc) const;
  // Every real arc into ioTable[arc][k] (arcs from 0), with the assign-or-create rule.
  void PolynomialBasisForAllArcs(KORMathPolynomX*** ioTable) const;
  // The whole cache, arc after arc, degree + 1 entries per arc.
  const KORMathPolynomX* const* GetPolynomialBasisForAllArcs() const;
  // The same basis of a real arc (from 0, below the arc count) as one block of (degree + 1)^2
  // coefficients, for evaluation by Horner's scheme: entry k (degree + 1) + r is the coefficient of
  // t^(degree - k) of the function of the arc's pole r. Valid until the next change of the vector.
  const double* GetBasisCoefficients(long iRealArc) const
  {
    const std::size_t arc = static_cast<std::size_t>(iRealArc);
    if (arc >= _arcComputed.size() || !_arcComputed[arc])
      ComputeArc(iRealArc);
    const std::size_t size = static_cast<std::size_t>(_degree + 1);
    return _coefficients.data() + arc * size * size;
  }

  // The same block of a real arc written into oBlock ((degree + 1)^2 values), bit for bit, without
  // filling the cache: for a caller that reads each arc once (a periodic vector goes through the cache).
  // An arc outside the vector raises 0x20006, a null block 0x20001.
  void ComputeArcInto(long iRealArc, double* oBlock) const;

  // The flattened knot sequence that the NURBS forms evaluate on, built at the first call and kept
  // until the vector changes.
  const KORNurbsKnotSequence& GetKnotSequence() const { return _sequence ? *_sequence : BuildKnotSequence(); }

  void FirstVertexForOneArc(const long& iArc, long& oFirstVertex) const;
  void ArcsDependingOnOneVertex(const long& iVertex, long& oFirstArc, long& oLastArc) const;
  // Greville abscissa of a pole.
  double ParameterAssociatedToVertexRank(const long& iVertex) const;
  // The Greville abscissae of poles 1 to the pole count into oParameters, bit for bit those of
  // ParameterAssociatedToVertexRank, in one pass over the knots of a clamped vector.
  void ParametersAssociatedToVertices(double* oParameters) const;
  unsigned char IsContinuousOnDomain(const long& iOrder, const long& iStartArc, const long& iEndArc) const;
  // Moves a position (0-based knot index, 1-based position within its multiplicity) of the
  // flattened knot sequence by a signed number of steps.
  void MoveInExtendedKnotVector(long& ioKnotIndex, long& ioPosition, const long& iMove) const;
  // 0-based knot index, wrapped into [0, n - 2] on a periodic vector.
  long VirtualToReal(const long& iKnotIndex) const;
  // 0-based pole index, wrapped into [0, pole count - 1] on a periodic vector.
  long VirtualToRealVertex(const long& iVertexIndex) const;

private:
  const KORNurbsKnotSequence& BuildKnotSequence() const;
  // The search of SearchArcFromParameter beyond the cursor's arc and the next one.
  long SearchArcFromCursor(double iParameter) const;
  // The local value of iGlobal on the cursor's arc of a periodic vector.
  void LocalOnPeriodicArc(double iGlobal, double& oLocal) const;
  // The count of knots at or before a value that is not a number (not periodic).
  long KnotsAtOrBefore(double iParameter) const;
  // Arc (internal numbering) holding a parameter that the search from arc iCursor finds (not periodic).
  long NearestArcHolding(double iParameter, long iCursor) const;
  // Knots and multiplicities of the usual vectors stay inside the vector: setting, reading and
  // copying them allocates nothing.
  static constexpr std::size_t kInlineKnots = 8;
  using Knots = KORInlineArray<double, kInlineKnots>;
  using Multiplicities = KORInlineArray<long, kInlineKnots>;
  // What a reset is about to store, checked at full width before anything is narrowed.
  struct Definition
  {
    long degree = 0;
    unsigned char isPeriodic = 0;
    unsigned char isUniform = 0;
    Knots knots;
    Multiplicities multiplicities;
    long indexOffset = 0;
  };
  // The same values where they lie (a definition, or a caller's arrays): what validation reads and a
  // commit copies.
  struct Shape
  {
    long degree;
    unsigned char isPeriodic;
    unsigned char isUniform;
    long nbKnots;
    const double* knots;
    const long* multiplicities;
    long indexOffset;
  };
  static Shape ShapeOf(const Definition& iDefinition);

  static Definition UniformDefinition(long iDegree, long iIsPeriodic, long iNbArcs, double iFirstKnot,
                                      double iStep, long iIndexOffset);
  // The caller's arrays, checked for a count and pointers before they are read.
  static Shape NonUniformShape(long iDegree, long iIsPeriodic, long iNbKnots, const double* iKnots,
                               const long* iMultiplicities, long iIndexOffset);
  static Definition SimpleKnotsDefinition(long iIsPeriodic, long iNbKnots, const double* iKnots,
                                          long iContinuity, long iIndexOffset);
  Definition CurrentDefinition() const;
  // Takes the knots of a valid vector as they are (nothing to validate); the basis follows.
  void AssignFrom(const KORKnotVector& iOther);
  static Definition AffineDefinition(const KORKnotVector& iOther, double iScale, double iShift);
  static void Validate(const Definition& iDefinition) { Validate(ShapeOf(iDefinition)); }
  static void Validate(const Shape& iShape);
  // Stores a validated definition; the cache survives only when the sizes are unchanged.
  void Commit(Definition&& iDefinition);
  // The same, the arrays copied (they may be this vector's own).
  void Commit(const Shape& iShape);
  // Everything a commit stores but the arrays.
  void CommitCounts(const Shape& iShape);

  void FreeCache() const;
  void AllocateCache() const;
  void MarkAllArcsStale() const;
  void MarkArcsAroundKnotStale(long iKnotIndex) const;
  // The basis of a vector of the same knots: its coefficient blocks only, the polynomials follow on demand.
  void CopyCacheFrom(const KORKnotVector& iOther) const;
  void ComputeArc(long iRealArc) const;
  // The block of a real arc of a vector that is not periodic and whose ends have at least degree
  // copies, its knots walked along the multiplicities (the same values the flattened moves give).
  void FillClampedArc(long iRealArc, double* oBlock) const;
  // The polynomials of a computed arc from its coefficient block.
  void BuildPolynomials(std::size_t iRealArc) const;
  // 0-based real arc of a caller's arc number (wrapped when periodic); iWhere names the refusal.
  long RealArc(long iArc, const char* iWhere) const;
  double Period() const;

  short _degree = 0;
  unsigned char _isPeriodic = 0;
  unsigned char _isUniform = 0;
  short _nbKnots = 0;
  short _nbPoles = 0;
  // Internal arc found last: the start of the next search. On a periodic vector it is virtual
  // (any integer) and its period is floor((arc - 1) / arcs).
  mutable long _cursorArc = 1;
  Knots _knots;
  Multiplicities _multiplicities;
  short _indexOffset = 0;
  // Basis cache: per arc a state (stale, coefficients, coefficients and polynomials), the blocks of
  // coefficients, (n - 1) x (degree + 1)^2, and the same basis as (n - 1) x (degree + 1) owned
  // polynomials, made only when asked for (a copy or an evaluation needs the blocks alone). Empty when
  // absent.
  mutable std::vector<short> _arcComputed;
  mutable std::vector<double> _coefficients;
  mutable std::vector<KORMathPolynomX*> _basis;
  // Flattened sequence, null until asked for and after every change.
  mutable std::unique_ptr<const KORNurbsKnotSequence> _sequence;
};

#endif
