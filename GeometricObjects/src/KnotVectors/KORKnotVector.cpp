#include "KORKnotVector.h"

#include "KORGeoThrow.h"
#include "KORMathConstants.h"
#include "KnotVectors/KORNurbsKnotSequence.h"
#include "KORTOVOutput.h"
#include "KnotVectors/KORKnotVectorLimits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

using namespace KORKnotVectorLimits;

namespace
{
const char* const kCountText = "KnotsCount(or ArcCount) in KORKnotVector ";

void CheckKnotCount(long iNbKnots)
{
  if (iNbKnots > kMaxAllocatedKnots)
    KORGeoThrowInputError(0x20004, kCountText, kMaxAllocatedKnots);
  if (iNbKnots < 2)
    KORGeoThrowInputError(0x20005, kCountText, 1);
}

void CheckPointer(const void* iPointer, const char* iWhat)
{
  if (!iPointer)
    KORGeoThrowInputError(0x20001, iWhat);
}

void CheckDegree(long iDegree)
{
  if (iDegree < 1)
    KORGeoThrowInputError(0x20005, "Degree in KORKnotVector ", 0);
  if (iDegree > kMaxDegree)
    KORGeoThrowInputError(0x20004, "Degree in KORKnotVector ", kMaxDegree);
}

// Multiplicity of a clamped end: degree + 1, without overflow for a degree the validation refuses.
long EndMultiplicity(long iDegree)
{
  return iDegree > kMaxDegree ? iDegree : iDegree + 1;
}

// Multiplicity degree - continuity of a new junction; 0 (refused by the validation) when the
// continuity lies outside [-1, degree - 1].
long MultiplicityForContinuity(long iDegree, long iContinuity)
{
  return iContinuity < -1 || iContinuity > iDegree - 1 ? 0 : iDegree - iContinuity;
}

template <class Multiplicities>
void SetClampedMultiplicities(long iDegree, long iIsPeriodic, long iNbKnots, Multiplicities& oMultiplicities)
{
  oMultiplicities.assign(static_cast<size_t>(iNbKnots), 1L);
  if (!iIsPeriodic)
    oMultiplicities.front() = oMultiplicities.back() = EndMultiplicity(iDegree);
}
} // namespace

// ---------------------------------------------------------------------------------------------
// Definitions and validation

KORKnotVector::Definition KORKnotVector::UniformDefinition(long iDegree, long iIsPeriodic, long iNbArcs,
                                                           double iFirstKnot, double iStep, long iIndexOffset)
{
  const long nbKnots = SaturatedSum(iNbArcs, 1);
  CheckKnotCount(nbKnots);
  Definition definition;
  definition.degree = iDegree;
  definition.isPeriodic = iIsPeriodic ? 1 : 0;
  definition.isUniform = 1;
  definition.indexOffset = iIndexOffset;
  definition.knots.resize(static_cast<size_t>(nbKnots));
  for (size_t i = 0; i < definition.knots.size(); ++i)
    definition.knots[i] = iFirstKnot + static_cast<double>(i) * iStep;
  SetClampedMultiplicities(iDegree, iIsPeriodic, nbKnots, definition.multiplicities);
  return definition;
}

KORKnotVector::Shape KORKnotVector::NonUniformShape(long iDegree, long iIsPeriodic, long iNbKnots,
                                                    const double* iKnots, const long* iMultiplicities,
                                                    long iIndexOffset)
{
  CheckKnotCount(iNbKnots);
  CheckPointer(iKnots, "Knots in KORKnotVector ");
  CheckPointer(iMultiplicities, "Multiplicities in KORKnotVector ");
  return Shape{iDegree, static_cast<unsigned char>(iIsPeriodic ? 1 : 0), 0, iNbKnots, iKnots, iMultiplicities,
               iIndexOffset};
}

KORKnotVector::Definition KORKnotVector::SimpleKnotsDefinition(long iIsPeriodic, long iNbKnots, const double* iKnots,
                                                               long iContinuity, long iIndexOffset)
{
  CheckKnotCount(iNbKnots);
  CheckPointer(iKnots, "Knots in KORKnotVector ");
  Definition definition;
  definition.degree = iContinuity > kMaxDegree ? iContinuity : iContinuity + 1;
  definition.isPeriodic = iIsPeriodic ? 1 : 0;
  definition.indexOffset = iIndexOffset;
  definition.knots.assign(iKnots, iKnots + iNbKnots);
  SetClampedMultiplicities(definition.degree, iIsPeriodic, iNbKnots, definition.multiplicities);
  return definition;
}

KORKnotVector::Definition KORKnotVector::CurrentDefinition() const
{
  Definition definition;
  definition.degree = _degree;
  definition.isPeriodic = _isPeriodic;
  definition.isUniform = _isUniform;
  definition.knots = _knots;
  definition.multiplicities = _multiplicities;
  definition.indexOffset = _indexOffset;
  return definition;
}

KORKnotVector::Definition KORKnotVector::AffineDefinition(const KORKnotVector& iOther, double iScale,
                                                          double iShift)
{
  Definition definition = iOther.CurrentDefinition();
  for (double& knot : definition.knots)
    knot = iShift + iScale * knot;
  return definition;
}

KORKnotVector::Shape KORKnotVector::ShapeOf(const Definition& iDefinition)
{
  return Shape{iDefinition.degree,
               iDefinition.isPeriodic,
               iDefinition.isUniform,
               static_cast<long>(iDefinition.knots.size()),
               iDefinition.knots.data(),
               iDefinition.multiplicities.data(),
               iDefinition.indexOffset};
}

void KORKnotVector::Validate(const Shape& iShape)
{
  const long degree = iShape.degree;
  CheckDegree(degree);
  const double* knots = iShape.knots;
  const long nbKnots = iShape.nbKnots;
  if (nbKnots < 2)
    KORGeoThrowInputError(0x20005, kCountText, 1);
  if (nbKnots > kMaxKnots)
    KORGeoThrowInputError(0x20004, kCountText, kMaxKnots);
  for (long i = 1; i < nbKnots; ++i)
    if (!(knots[i] - knots[i - 1] >= KOREpsilon))
      KORGeoThrowInputError(0x20020, "Knots in KORKnotVector ");

  const long* multiplicities = iShape.multiplicities;
  for (long i = 0; i < nbKnots; ++i)
    if (multiplicities[i] < 1 || multiplicities[i] > degree + 1)
      KORGeoThrowInputError(0x20006, "Multiplicity range in KORKnotVector ", 1, degree + 1);
  const long first = multiplicities[0];
  const long last = multiplicities[nbKnots - 1];
  if (iShape.isPeriodic)
  {
    if (first != last)
      KORGeoThrowInputError(0x20021);
  }
  else if (first != degree + 1 || last != degree + 1)
    KORGeoThrowInputError(0x20022, degree + 1);

  long nbPoles = 0;
  for (long i = 1; i < nbKnots; ++i)
    nbPoles += multiplicities[i];
  if (nbPoles > kMaxPoles)
    KORGeoThrowInputError(0x20004, "ControlPointsCount in KORKnotVector ", kMaxPoles);
  if (iShape.indexOffset < kMinIndexOffset || iShape.indexOffset > kMaxIndexOffset)
    KORGeoThrowInputError(0x20006, "IndexOffset in KORKnotVector ", kMinIndexOffset, kMaxIndexOffset);
}

void KORKnotVector::CommitCounts(const Shape& iShape)
{
  _sequence.reset();
  if (iShape.degree != _degree || iShape.nbKnots != _nbKnots)
    FreeCache();
  _degree = static_cast<short>(iShape.degree);
  _isPeriodic = iShape.isPeriodic;
  _isUniform = iShape.isUniform;
  _nbKnots = static_cast<short>(iShape.nbKnots);
  _indexOffset = static_cast<short>(iShape.indexOffset);
  long nbPoles = 0;
  for (long i = 1; i < iShape.nbKnots; ++i)
    nbPoles += iShape.multiplicities[i];
  _nbPoles = static_cast<short>(nbPoles);
}

void KORKnotVector::Commit(Definition&& iDefinition)
{
  CommitCounts(ShapeOf(iDefinition));
  _knots = std::move(iDefinition.knots);
  _multiplicities = std::move(iDefinition.multiplicities);
}

void KORKnotVector::Commit(const Shape& iShape)
{
  CommitCounts(iShape);
  _knots.assign(iShape.knots, iShape.knots + iShape.nbKnots);
  _multiplicities.assign(iShape.multiplicities, iShape.multiplicities + iShape.nbKnots);
}

// ---------------------------------------------------------------------------------------------
// Construction and assignment

KORKnotVector::KORKnotVector() noexcept = default;

KORKnotVector::KORKnotVector(long iDegree)
{
  // Every record starts from this vector: the degree is all there is to check.
  CheckDegree(iDegree);
  _degree = static_cast<short>(iDegree);
  _isUniform = 1;
  _nbKnots = 2;
  _knots.assign({0.0, 1.0});
  _multiplicities.assign(2, iDegree + 1);
  _nbPoles = static_cast<short>(iDegree + 1);
}

KORKnotVector::KORKnotVector(const long& iDegree, const long& iIsPeriodic, const long& iNbArcs, double iFirstKnot,
                             double iStep, long iIndexOffset)
{
  Definition definition = UniformDefinition(iDegree, iIsPeriodic, iNbArcs, iFirstKnot, iStep, iIndexOffset);
  if (!(iStep > 0.0))
    KORGeoThrowInputError(0x20008, "Step in KORKnotVector constructor ", 0.0);
  Validate(definition);
  Commit(std::move(definition));
}

KORKnotVector::KORKnotVector(const long& iDegree, const long& iIsPeriodic, const long& iNbKnots, const double* iKnots,
                             const long* iMultiplicities, long iIndexOffset)
{
  const Shape shape = NonUniformShape(iDegree, iIsPeriodic, iNbKnots, iKnots, iMultiplicities, iIndexOffset);
  Validate(shape);
  Commit(shape);
}

KORKnotVector::KORKnotVector(const long& iIsPeriodic, const long& iNbKnots, const double* iKnots,
                             const long& iContinuity, long iIndexOffset)
{
  Definition definition = SimpleKnotsDefinition(iIsPeriodic, iNbKnots, iKnots, iContinuity, iIndexOffset);
  Validate(definition);
  Commit(std::move(definition));
}

namespace
{
// The basis computed for some knots serves only the same knots: stretched or rebuilt from moved knots,
// it would differ in its last bits from the basis of the knots themselves, which an object read back
// from its record computes.
bool KeepsBasis(double iScale, double iShift) { return iScale == 1.0 && iShift == 0.0; }
} // namespace

KORKnotVector::KORKnotVector(const KORKnotVector& iOther, double iScale, double iShift)
{
  if (KeepsBasis(iScale, iShift))
  {
    AssignFrom(iOther);
    return;
  }
  Definition definition = AffineDefinition(iOther, iScale, iShift);
  Validate(definition);
  Commit(std::move(definition));
  _cursorArc = iOther._cursorArc;
}

KORKnotVector& KORKnotVector::operator=(const KORKnotVector& iOther)
{
  if (this != &iOther)
    AssignFrom(iOther);
  return *this;
}

KORKnotVector::KORKnotVector(KORKnotVector&& iOther) noexcept : KORKnotVector() { *this = std::move(iOther); }

KORKnotVector& KORKnotVector::operator=(KORKnotVector&& iOther) noexcept
{
  if (this == &iOther)
    return *this;
  FreeCache();
  _degree = iOther._degree;
  _isPeriodic = iOther._isPeriodic;
  _isUniform = iOther._isUniform;
  _nbKnots = iOther._nbKnots;
  _nbPoles = iOther._nbPoles;
  _cursorArc = iOther._cursorArc;
  _knots = std::move(iOther._knots);
  _multiplicities = std::move(iOther._multiplicities);
  _indexOffset = iOther._indexOffset;
  _arcComputed = std::move(iOther._arcComputed);
  _coefficients = std::move(iOther._coefficients);
  _basis = std::move(iOther._basis);
  _sequence = std::move(iOther._sequence);
  iOther._knots.clear();
  iOther._multiplicities.clear();
  iOther._arcComputed.clear();
  iOther._coefficients.clear();
  iOther._basis.clear();
  iOther._nbKnots = 0;
  iOther._nbPoles = 0;
  iOther._cursorArc = 1;
  return *this;
}

void KORKnotVector::AssignFrom(const KORKnotVector& iOther)
{
  _sequence.reset();
  if (iOther._degree != _degree || iOther._nbKnots != _nbKnots)
    FreeCache();
  _degree = iOther._degree;
  _isPeriodic = iOther._isPeriodic;
  _isUniform = iOther._isUniform;
  _nbKnots = iOther._nbKnots;
  _nbPoles = iOther._nbPoles;
  _knots = iOther._knots;
  _multiplicities = iOther._multiplicities;
  _indexOffset = iOther._indexOffset;
  _cursorArc = iOther._cursorArc;
  if (!iOther._arcComputed.empty())
    CopyCacheFrom(iOther);
  else
    MarkAllArcsStale();
}

void KORKnotVector::Set(const KORKnotVector& iOther, double iScale, double iShift)
{
  Definition definition = AffineDefinition(iOther, iScale, iShift);
  Validate(definition);
  const bool keepsBasis = KeepsBasis(iScale, iShift);
  if (this == &iOther)
  {
    Commit(std::move(definition));
    if (!keepsBasis)
      MarkAllArcsStale();
    return;
  }
  Commit(std::move(definition));
  _cursorArc = iOther._cursorArc;
  if (!iOther._arcComputed.empty() && keepsBasis)
    CopyCacheFrom(iOther);
  else
    MarkAllArcsStale();
}

KORKnotVector::~KORKnotVector()
{
  FreeCache();
}

const KORNurbsKnotSequence& KORKnotVector::BuildKnotSequence() const
{
  _sequence = std::make_unique<const KORNurbsKnotSequence>(*this);
  return *_sequence;
}

// ---------------------------------------------------------------------------------------------
// Accessors

void KORKnotVector::SetIndexOffset(const long& iIndexOffset)
{
  if (iIndexOffset < kMinIndexOffset || iIndexOffset > kMaxIndexOffset)
    KORGeoThrowInputError(0x20006, "IndexOffset in KORKnotVector::SetIndexOffset", kMinIndexOffset,
                          kMaxIndexOffset);
  _indexOffset = static_cast<short>(iIndexOffset);
}

long KORKnotVector::GetKnotMultiplicity(const long& iKnotRank) const
{
  if (_isPeriodic)
    return _multiplicities[static_cast<size_t>(VirtualToReal(SaturatedSum(iKnotRank, -1)))];
  if (iKnotRank < 1 || iKnotRank > _nbKnots)
    KORGeoThrowInputError(0x20006, "KnotRank in  KORKnotVector::GetKnotMultiplicity", 1, _nbKnots);
  return _multiplicities[static_cast<size_t>(iKnotRank - 1)];
}

void KORKnotVector::GetInternalExtremities(long iArc, double& oLocalStart, double& oLocalEnd) const
{
  const long arc = SaturatedSum(iArc, _indexOffset);
  if (arc < 1 || arc > _nbKnots - 1)
    KORGeoThrowInputError(0x20006, "ArcNum in KORKnotVector::GetInternalExtremities", 1 - _indexOffset,
                          _nbKnots - 1 - _indexOffset);
  oLocalStart = 0.0;
  oLocalEnd = _knots[static_cast<size_t>(arc)] - _knots[static_cast<size_t>(arc - 1)];
}

void KORKnotVector::GetMaxExtremities(long& oFirstArc, double& oLocalStart, long& oLastArc,
                                      double& oLocalEnd) const
{
  oFirstArc = 1 - _indexOffset;
  oLocalStart = 0.0;
  oLastArc = _nbKnots - 1 - _indexOffset;
  oLocalEnd = _knots[static_cast<size_t>(_nbKnots - 1)] - _knots[static_cast<size_t>(_nbKnots - 2)];
}

// ---------------------------------------------------------------------------------------------
// Resets and modifications

void KORKnotVector::SetNonUniformKnotVector(const long& iDegree, const long& iIsPeriodic, const long& iNbKnots,
                                            const double* iKnots, const long* iMultiplicities, long iIndexOffset)
{
  const Shape shape = NonUniformShape(iDegree, iIsPeriodic, iNbKnots, iKnots, iMultiplicities, iIndexOffset);
  Validate(shape);
  Commit(shape);
  MarkAllArcsStale();
  _cursorArc = 1;
}

void KORKnotVector::SetNonUniformKnotVector(long iDegree, long iIsPeriodic, std::vector<double>&& ioKnots,
                                            std::vector<long>&& ioMultiplicities, long iIndexOffset)
{
  const long nbKnots = static_cast<long>(ioKnots.size());
  CheckKnotCount(nbKnots);
  if (ioMultiplicities.size() != ioKnots.size())
    KORGeoThrowInputError(0x20001, "Multiplicities in KORKnotVector ");
  // Taken over even when refused.
  const std::vector<double> knots = std::move(ioKnots);
  const std::vector<long> multiplicities = std::move(ioMultiplicities);
  ioKnots.clear();
  ioMultiplicities.clear();
  const Shape shape{iDegree, static_cast<unsigned char>(iIsPeriodic ? 1 : 0), 0, nbKnots, knots.data(),
                    multiplicities.data(), iIndexOffset};
  Validate(shape);
  Commit(shape);
  MarkAllArcsStale();
  _cursorArc = 1;
}

void KORKnotVector::SetReadKnotVector(long iDegree, long iIsPeriodic, long iNbKnots, const double* iKnots,
                                      const long* iMultiplicities, long iIndexOffset)
{
  const bool blank = _nbKnots == 0 && _arcComputed.empty() && _coefficients.empty() && _basis.empty();
  const bool shapeInRange = iKnots && iMultiplicities && iNbKnots >= 2 && iNbKnots <= kMaxKnots && iDegree >= 1 &&
                            iDegree <= kMaxDegree && iIndexOffset >= kMinIndexOffset &&
                            iIndexOffset <= kMaxIndexOffset;
  if (!blank || !shapeInRange)
    return SetNonUniformKnotVector(iDegree, iIsPeriodic, iNbKnots, iKnots, iMultiplicities, iIndexOffset);
  // One pass copies the arrays and finds any fault; a fault goes to the setter, which raises its own
  // error in its own order and leaves the vector blank.
  const auto count = static_cast<size_t>(iNbKnots);
  _knots.resize_for_overwrite(count);
  _multiplicities.resize_for_overwrite(count);
  double* knots = _knots.data();
  long* multiplicities = _multiplicities.data();
  bool fault = false;
  long nbPoles = 0;
  for (size_t i = 0; i < count; ++i)
  {
    const double knot = iKnots[i];
    const long multiplicity = iMultiplicities[i];
    knots[i] = knot;
    multiplicities[i] = multiplicity;
    fault |= multiplicity < 1 || multiplicity > iDegree + 1;
    if (i > 0)
    {
      fault |= !(knot - iKnots[i - 1] >= KOREpsilon);
      // Within [1, kMaxDegree + 1] each while no fault is found: the sum of at most kMaxKnots stays small.
      nbPoles += fault ? 0 : multiplicity;
    }
  }
  const long first = multiplicities[0];
  const long last = multiplicities[count - 1];
  fault |= iIsPeriodic ? first != last : first != iDegree + 1 || last != iDegree + 1;
  fault |= nbPoles > kMaxPoles;
  if (fault)
  {
    _knots.clear();
    _multiplicities.clear();
    return SetNonUniformKnotVector(iDegree, iIsPeriodic, iNbKnots, iKnots, iMultiplicities, iIndexOffset);
  }
  _sequence.reset();
  _degree = static_cast<short>(iDegree);
  _isPeriodic = iIsPeriodic ? 1 : 0;
  _isUniform = 0;
  _nbKnots = static_cast<short>(iNbKnots);
  _nbPoles = static_cast<short>(nbPoles);
  _indexOffset = static_cast<short>(iIndexOffset);
  _cursorArc = 1;
}

void KORKnotVector::SetUniformKnotVector(const long& iDegree, const long& iIsPeriodic, const long& iNbArcs,
                                         double iFirstKnot, double iStep, long iIndexOffset)
{
  Definition definition = UniformDefinition(iDegree, iIsPeriodic, iNbArcs, iFirstKnot, iStep, iIndexOffset);
  Validate(definition);
  FreeCache();
  Commit(std::move(definition));
  _cursorArc = 1;
}

void KORKnotVector::ResetOnOwnKnots()
{
  _isUniform = 0;
  _indexOffset = 0;
  _cursorArc = 1;
}

void KORKnotVector::AssignKnotsOf(const KORKnotVector& iOther)
{
  FreeCache();
  CommitCounts(Shape{iOther._degree, iOther._isPeriodic, 0, iOther._nbKnots, iOther._knots.data(),
                     iOther._multiplicities.data(), 0});
  if (this != &iOther)
  {
    _knots = iOther._knots;
    _multiplicities = iOther._multiplicities;
  }
  _cursorArc = 1;
}

void KORKnotVector::SetKnotValue(const long& iKnotRank, const double& iValue)
{
  if (iKnotRank < 1 || iKnotRank > _nbKnots)
    KORGeoThrowInputError(0x20006, "KnotRank in  KORKnotVector::SetKnotValue", 1, _nbKnots);
  const size_t index = static_cast<size_t>(iKnotRank - 1);
  const bool clearOfPrevious = index == 0 || iValue - _knots[index - 1] >= KOREpsilon;
  const bool clearOfNext = index + 1 == _knots.size() || _knots[index + 1] - iValue >= KOREpsilon;
  if (!clearOfPrevious || !clearOfNext)
    KORGeoThrowInputError(0x20020, "KnotValues in KORKnotVector::SetKnotValue");
  _sequence.reset();
  _knots[index] = iValue;
  _isUniform = 0;
  MarkArcsAroundKnotStale(static_cast<long>(index));
}

void KORKnotVector::SetKnotMultiplicity(const long& iKnotRank, const long& iMultiplicity)
{
  if (!_isPeriodic && (iKnotRank < 1 || iKnotRank > _nbKnots))
    KORGeoThrowInputError(0x20006, "KnotRank in  KORKnotVector::SetKnotMultiplicity", 1, _nbKnots);
  if (iMultiplicity < 1 || iMultiplicity > _degree + 1)
    KORGeoThrowInputError(0x20006, "Multiplicity range in KORKnotVector::SetKnotMultiplicity", 1, _degree + 1);
  const long index = _isPeriodic ? VirtualToReal(SaturatedSum(iKnotRank, -1)) : iKnotRank - 1;
  // The first and the last knot of a periodic vector are one point.
  const bool bothEnds = _isPeriodic && index == 0;
  const long last = _nbKnots - 1;

  long nbPoles = _nbPoles + (index > 0 ? iMultiplicity - _multiplicities[static_cast<size_t>(index)] : 0);
  if (bothEnds)
    nbPoles += iMultiplicity - _multiplicities[static_cast<size_t>(last)];
  if (nbPoles > kMaxPoles)
    KORGeoThrowInputError(0x20004, "ControlPointsCount in KORKnotVector ", kMaxPoles);

  _sequence.reset();
  _multiplicities[static_cast<size_t>(index)] = iMultiplicity;
  if (bothEnds)
    _multiplicities[static_cast<size_t>(last)] = iMultiplicity;
  _nbPoles = static_cast<short>(nbPoles);
  _isUniform = 0;
  MarkArcsAroundKnotStale(index);
  if (bothEnds)
    MarkArcsAroundKnotStale(last);
}

void KORKnotVector::SetDegree(const long& iDegree)
{
  CheckDegree(iDegree);
  Definition definition = CurrentDefinition();
  const long change = iDegree - _degree;
  const size_t last = definition.multiplicities.size() - 1;
  bool innerChanged = false;
  for (size_t i = 0; i <= last; ++i)
  {
    long& multiplicity = definition.multiplicities[i];
    if (!_isPeriodic && (i == 0 || i == last))
    {
      multiplicity = iDegree + 1;
      continue;
    }
    const long moved = std::max(1L, multiplicity + change);
    innerChanged = innerChanged || moved != multiplicity;
    multiplicity = moved;
  }
  definition.degree = iDegree;
  if (innerChanged)
    definition.isUniform = 0;
  Validate(definition);
  const bool multiplicitiesChanged = definition.multiplicities != _multiplicities;
  Commit(std::move(definition));
  if (multiplicitiesChanged)
    MarkAllArcsStale();
}

void KORKnotVector::Extrapol(const long& iCount, const double* iKnots, const long* iContinuities)
{
  if (_isPeriodic)
    KORTOVOutput::_std_err << "Extrapol is an Invalid method For Periodic KnotVector" << KORTOVOutput::endl;
  if (iCount < 1)
    KORGeoThrowInputError(0x20005, "NbOfParameters in KORKnotVector Extrapol ", 0);
  CheckPointer(iKnots, "Knots in KORKnotVector Extrapol ");
  CheckKnotCount(SaturatedSum(_nbKnots, iCount));

  const size_t count = static_cast<size_t>(iCount);
  const size_t nbKnots = _knots.size();
  Definition definition = CurrentDefinition();
  definition.isUniform = 0;
  Knots& knots = definition.knots;
  Multiplicities& multiplicities = definition.multiplicities;
  const long firstMultiplicity = _multiplicities.front();
  const long lastMultiplicity = _multiplicities.back();
  auto junctionMultiplicity = [&](size_t i) {
    return iContinuities ? MultiplicityForContinuity(_degree, iContinuities[i]) : 1L;
  };

  if (iKnots[0] > _knots.back())
  {
    knots.insert(knots.end(), iKnots, iKnots + count);
    multiplicities.resize(nbKnots + count);
    for (size_t i = 0; i < count; ++i)
      multiplicities[nbKnots + i - 1] = junctionMultiplicity(i);
    multiplicities.back() = firstMultiplicity;
  }
  else if (iKnots[count - 1] < _knots.front())
  {
    knots.insert(knots.begin(), iKnots, iKnots + count);
    multiplicities.insert(multiplicities.begin(), count, 0L);
    for (size_t i = 0; i < count; ++i)
      multiplicities[i + 1] = junctionMultiplicity(i);
    multiplicities.front() = lastMultiplicity;
    definition.indexOffset += iCount;
  }
  else
  {
    KORTOVOutput::_std_err
      << "New Knots must be strictly outside the currents knots values in KORKnotVector::Extrapol method"
      << KORTOVOutput::endl;
    KORGeoThrowInputError(0x20020, "Knots in KORKnotVector::Extrapol");
  }
  Validate(definition);
  FreeCache();
  Commit(std::move(definition));
}

// ---------------------------------------------------------------------------------------------
// Parameters and arcs

double KORKnotVector::Period() const
{
  return _knots.back() - _knots.front();
}

// The walk from the cursor (up while p is beyond the arc's end, down while it is before its start)
// stops at the arc nearest the cursor among those that hold p, ends included (the first or the last
// arc for p beyond the knots; the cursor for p not a number): the cursor's arc or the next one, as a
// sequence of increasing values finds it, or else by bisection.
// The guess of knots spread evenly, walked a few knots; bisection without branches when the knots are
// too uneven for that.
long KORKnotVector::KnotsAtOrBefore(double iParameter) const
{
  const long lastArc = _nbKnots - 1;
  const double* knots = _knots.data();
  const double p = iParameter;
  if (!(p >= knots[0]))
    return 0;
  if (p >= knots[lastArc])
    return lastArc + 1;
  // knots[0] <= p < knots[lastArc]: the answer lies in [1, lastArc].
  const double ratio = (p - knots[0]) / (knots[lastArc] - knots[0]);
  long index = std::clamp(static_cast<long>(ratio * static_cast<double>(lastArc)), 0L, lastArc - 1);
  constexpr int kSteps = 4;
  for (int step = 0; step < kSteps; ++step)
  {
    if (knots[index] > p)
      --index;
    else if (knots[index + 1] <= p)
      ++index;
    else
      return index + 1;
  }
  const double* base = knots;
  for (long count = lastArc + 1; count > 1;)
  {
    const long half = count / 2;
    base = base[half] <= p ? base + half : base;
    count -= half;
  }
  return static_cast<long>(base - knots) + (*base <= p ? 1 : 0);
}

long KORKnotVector::NearestArcHolding(double iParameter, long iCursor) const
{
  const long lastArc = _nbKnots - 1;
  const double* knots = _knots.data();
  const double p = iParameter;
  if (knots[iCursor - 1] <= p && p <= knots[iCursor])
    return iCursor;
  if (iCursor < lastArc && knots[iCursor] < p && p <= knots[iCursor + 1])
    return iCursor + 1;
  if (p != p)
    return iCursor;
  const long atOrBefore = KnotsAtOrBefore(p);
  long before = atOrBefore;
  while (before > 0 && knots[before - 1] == p)
    --before;
  // The last arc that starts at or before p, and the first that ends at or after it.
  const long lastHolding = std::clamp(atOrBefore, 1L, lastArc);
  const long firstHolding = std::clamp(before, 1L, lastArc);
  return std::min(std::max(iCursor, firstHolding), lastHolding);
}

long KORKnotVector::SearchArcFromCursor(double iParameter) const
{
  const long lastArc = _nbKnots - 1;
  const double p = iParameter;
  if (!_isPeriodic)
  {
    _cursorArc = NearestArcHolding(p, std::clamp(_cursorArc, 1L, lastArc));
    return _cursorArc - _indexOffset;
  }

  // Virtual arc c lies in period k on real arc c - lastArc * k.
  const double period = Period();
  const long periodLimit = kMaxPeriods / lastArc;
  const long lowestArc = -periodLimit * lastArc + 1;
  const long highestArc = (periodLimit + 1) * lastArc;
  auto periodOf = [&](long iArc) { return FloorDivide(iArc - 1, lastArc); };
  auto arcEnd = [&](long iArc, long iPeriod) {
    return static_cast<double>(iPeriod) * period + _knots[static_cast<size_t>(iArc - lastArc * iPeriod)];
  };
  auto arcStart = [&](long iArc, long iPeriod) {
    return static_cast<double>(iPeriod) * period + _knots[static_cast<size_t>(iArc - lastArc * iPeriod - 1)];
  };

  long c = std::clamp(_cursorArc, lowestArc, highestArc);
  // A parameter many periods away: jump to an arc that the walk below would pass anyway, so that
  // the result (ties at knots included) is the walk's.
  const double target = std::floor((p - _knots.front()) / period);
  if (target == target)
  {
    const long targetPeriod = static_cast<long>(std::clamp(target, -static_cast<double>(periodLimit),
                                                           static_cast<double>(periodLimit)));
    const long cursorPeriod = periodOf(c);
    if (targetPeriod - cursorPeriod > 2)
    {
      long jump = (targetPeriod - 1) * lastArc;
      while (jump > c && !(arcEnd(jump, periodOf(jump)) < p))
        jump -= lastArc;
      c = std::max(c, jump);
    }
    else if (cursorPeriod - targetPeriod > 2)
    {
      long jump = (targetPeriod + 2) * lastArc + 1;
      while (jump < c && !(arcStart(jump, periodOf(jump)) > p))
        jump += lastArc;
      c = std::min(c, jump);
    }
  }

  long k = periodOf(c);
  while (arcEnd(c, k) < p && c < highestArc)
  {
    ++c;
    if (c - lastArc * k > lastArc)
      ++k;
  }
  while (arcStart(c, k) > p && c > lowestArc)
  {
    --c;
    if (c - lastArc * k < 1)
      --k;
  }
  _cursorArc = c;
  return c - _indexOffset;
}

void KORKnotVector::LocalOnPeriodicArc(double iGlobal, double& oLocal) const
{
  const long c = _cursorArc;
  const long lastArc = _nbKnots - 1;
  const double start = static_cast<double>(FloorDivide(c - 1, lastArc)) * Period() +
                       _knots[static_cast<size_t>(Modulo(c - 1, lastArc))];
  oLocal = iGlobal - start;
}
void KORKnotVector::ConvertLocalToGlobalParameter(const double& iLocal, const long& iArc, double& oGlobal) const
{
  const long c = SaturatedSum(iArc, _indexOffset);
  const long lastArc = _nbKnots - 1;
  if (!_isPeriodic)
  {
    if (c < 1 || c > lastArc)
      KORGeoThrowInputError(0x20006, "ArcNum in KORKnotVector::ConvertLocalToGlobalParameter", 1 - _indexOffset,
                            lastArc - _indexOffset);
    oGlobal = _knots[static_cast<size_t>(c - 1)] + iLocal;
    return;
  }
  oGlobal = static_cast<double>(FloorDivide(c - 1, lastArc)) * Period() +
            _knots[static_cast<size_t>(Modulo(c - 1, lastArc))] + iLocal;
  _cursorArc = c;
}

// ---------------------------------------------------------------------------------------------
// Poles and continuity

long KORKnotVector::RealArc(long iArc, const char* iWhere) const
{
  const long index = SaturatedSum(SaturatedSum(iArc, _indexOffset), -1);
  if (_isPeriodic)
    return VirtualToReal(index);
  if (index < 0 || index > _nbKnots - 2)
    KORGeoThrowInputError(0x20006, iWhere, 1 - _indexOffset, _nbKnots - 1 - _indexOffset);
  return index;
}

void KORKnotVector::FirstVertexForOneArc(const long& iArc, long& oFirstVertex) const
{
  const long index = RealArc(iArc, "ArcNum in KORKnotVector::FirstVertexForOneArc");
  long first = 1;
  for (long i = 1; i <= index; ++i)
    first += _multiplicities[static_cast<size_t>(i)];
  oFirstVertex = first;
}

void KORKnotVector::ArcsDependingOnOneVertex(const long& iVertex, long& oFirstArc, long& oLastArc) const
{
  long knotIndex = 1;
  long position = 1;
  MoveInExtendedKnotVector(knotIndex, position, SaturatedSum(iVertex, -(_degree + 2)));
  const long supportStart = knotIndex;
  oFirstArc = supportStart - _indexOffset + 1;
  MoveInExtendedKnotVector(knotIndex, position, _degree + 1);
  oLastArc = knotIndex - _indexOffset;
  if (_isPeriodic && knotIndex <= supportStart)
    oLastArc = _nbKnots + knotIndex - _indexOffset - 1;
}

double KORKnotVector::ParameterAssociatedToVertexRank(const long& iVertex) const
{
  // A periodic pole outside 1 .. pole count is a real pole moved by whole periods; every knot
  // reached after a wrap lies one period further.
  long periodIndex = 0;
  long realVertex = SaturatedSum(iVertex, -1);
  if (_isPeriodic)
  {
    periodIndex = FloorDivide(realVertex, _nbPoles);
    realVertex = Modulo(realVertex, _nbPoles);
  }
  long knotIndex = 1;
  long position = 1;
  MoveInExtendedKnotVector(knotIndex, position, -_degree);
  const long start = knotIndex;
  MoveInExtendedKnotVector(knotIndex, position, realVertex);
  double laps = 0.0;
  if (_isPeriodic)
    laps = static_cast<double>(periodIndex) + (knotIndex < start ? 1.0 : 0.0) - (start > 0 ? 1.0 : 0.0);
  const double period = Period();
  double sum = _knots[static_cast<size_t>(knotIndex)] + period * laps;
  for (long i = 1; i < _degree; ++i)
  {
    const long previous = knotIndex;
    MoveInExtendedKnotVector(knotIndex, position, 1);
    if (knotIndex < previous)
      laps += 1.0;
    sum += _knots[static_cast<size_t>(knotIndex)] + period * laps;
  }
  return sum / _degree;
}

unsigned char KORKnotVector::IsContinuousOnDomain(const long& iOrder, const long& iStartArc,
                                                  const long& iEndArc) const
{
  if (iOrder < 0)
    KORGeoThrowInputError(0x20002, "ContinuityOrder in KORKnotVector::IsContinuousOnDomain");
  if (iEndArc < iStartArc)
    KORGeoThrowInputError(0x2000a, "StartArcNum in KORKnotVector::IsContinuousOnDomain", "EndArcNum");
  const long first = SaturatedSum(iStartArc, _indexOffset);
  const long end = SaturatedSum(iEndArc, _indexOffset);
  if (!_isPeriodic && (first < 1 || end >= _nbKnots))
    KORGeoThrowInputError(0x20006, "ArcNum in  KORKnotVector::IsContinuousOnDomain", 1 - _indexOffset,
                          _nbKnots - 1 - _indexOffset);
  // The junctions are the knots first to end - 1; a periodic domain of more than one period meets
  // each of them once per period.
  unsigned long junctions = static_cast<unsigned long>(end) - static_cast<unsigned long>(first);
  if (_isPeriodic)
    junctions = std::min(junctions, static_cast<unsigned long>(_nbKnots - 1));
  long index = VirtualToReal(first);
  for (unsigned long i = 0; i < junctions; ++i)
  {
    if (_degree - _multiplicities[static_cast<size_t>(index)] < iOrder)
      return 0;
    if (++index == _nbKnots - 1 && _isPeriodic)
      index = 0;
  }
  return 1;
}

void KORKnotVector::MoveInExtendedKnotVector(long& ioKnotIndex, long& ioPosition, const long& iMove) const
{
  const long last = _nbKnots - 1;
  if (ioKnotIndex < 0 || ioKnotIndex > last)
    KORGeoThrowInputError(0x20006, "KnotIndex in  KORKnotVector::MoveInExtendedKnotVector", 1, _nbKnots);
  long knotIndex = ioKnotIndex;
  long position = ioPosition;
  const long multiplicity = _multiplicities[static_cast<size_t>(knotIndex)];
  if (position < 1 || position > multiplicity)
    KORGeoThrowInputError(0x20006, "Position in KORKnotVector::MoveInExtendedKnotVector", 1, multiplicity);
  long move = iMove;
  // One period of the flattened sequence holds as many positions as there are poles: after a
  // wrap, whole periods of the remaining move are skipped.
  const long cycle = _nbPoles;
  while (move > 0)
  {
    const long knotMultiplicity = _multiplicities[static_cast<size_t>(knotIndex)];
    if (move <= knotMultiplicity - position)
    {
      position += move;
      break;
    }
    move -= knotMultiplicity - position + 1;
    position = 1;
    if (++knotIndex <= last)
      continue;
    if (!_isPeriodic)
      KORGeoThrowInputError(0x20002, "iMove in  KORKnotVector::MoveInExtendedKnotVector");
    knotIndex = 1;
    move %= cycle;
  }
  while (move < 0)
  {
    if (position + move > 0)
    {
      position += move;
      break;
    }
    move += position;
    if (--knotIndex < 0)
    {
      if (!_isPeriodic)
        KORGeoThrowInputError(0x20002, "iMove in  KORKnotVector::MoveInExtendedKnotVector");
      knotIndex = last - 1;
      move %= cycle;
    }
    position = _multiplicities[static_cast<size_t>(knotIndex)];
  }
  ioKnotIndex = knotIndex;
  ioPosition = position;
}

long KORKnotVector::VirtualToReal(const long& iKnotIndex) const
{
  return _isPeriodic ? Modulo(iKnotIndex, _nbKnots - 1) : iKnotIndex;
}

long KORKnotVector::VirtualToRealVertex(const long& iVertexIndex) const
{
  return _isPeriodic ? Modulo(iVertexIndex, _nbPoles) : iVertexIndex;
}
