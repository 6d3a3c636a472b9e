#include "KORInterproxSurMk2.h"

#include "KORFrFCompositeSurface.h"
#include "KORFrFConnectSurface.h"
#include "KORFrFGlobalConnectSurface.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFOpeInputError.h"
#include "KORInterproxSurOne.h"
#include "CurveInterprox/KORInterproxWeight.h"
#include "KORKnotVector.h"
#include "KORListPtrKORSurface.h"
#include "KORMathGridOfVectors.h"
#include "KORNurbsSurface.h"
#include "KORSurVertexG2Modification.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
constexpr const char* kIpxSurMk2Name = "KORInterproxSur";

// The control points of a surface, u rank major.
std::vector<KORMathPoint> IpxSurNet(const KORNurbsSurface& iSurface, long& oNu, long& oNv)
{
  oNu = iSurface.GetKnotVectorU()->GetNumberOfControlPoints();
  oNv = iSurface.GetKnotVectorV()->GetNumberOfControlPoints();
  std::vector<KORMathPoint> net(static_cast<size_t>(oNu * oNv));
  for (long i = 0; i < oNu; ++i)
    for (long j = 0; j < oNv; ++j)
      iSurface.GetOneControlPoint(i + 1, j + 1, net[static_cast<size_t>(i * oNv + j)]);
  return net;
}

// A side continuity as a border code of the vertex modification: 0 imposes nothing, so the border row
// moves with the fit (free) instead of staying where it was.
long IpxSurBorderCode(long iContinuity) { return iContinuity == 0 ? -1 : std::min(iContinuity, 2L); }

KORFrFConnectSurface* IpxSurConnect(const KORFrFCompositeSurface& iComposite, long iRank)
{
  KORFrFConnectSurface* surface = nullptr;
  iComposite.GetConnectSurface(iRank, surface);
  return surface;
}
} // namespace

KORInterproxSurMk2::KORInterproxSurMk2(KORGeoFactory* iFactory, KORListPtrKORSurface& iSurfaces,
                                       const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                       double iTension, double iCurvature, double iTolerance,
                                       const int* iContinuities, const KORMathDirection* iDirection)
    : _factory(iFactory), _vectors(iVectors), _points(iPoints), _tension(iTension), _curvature(iCurvature),
      _tolerance(iTolerance)
{
  KeepWeightsAndDirection(iDirection);
  const long n = iSurfaces.Size();
  for (long i = 0; i < n; ++i)
  {
    Sides sides = {0, 0, 0, 0};
    if (iContinuities)
      for (size_t k = 0; k < 4; ++k)
        sides[k] = iContinuities[4 * i + static_cast<long>(k)];
    AddSurface(iSurfaces[static_cast<int>(i + 1)], sides);
  }
  if (n > 1)
    _targets.resize(static_cast<size_t>(n));
}

KORInterproxSurMk2::KORInterproxSurMk2(KORGeoFactory* iFactory, KORFrFCompositeSurface& iComposite,
                                       const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                       double iTension, double iCurvature, double iTolerance,
                                       const KORMathDirection* iDirection)
    : _factory(iFactory), _vectors(iVectors), _points(iPoints), _composite(&iComposite), _tension(iTension),
      _curvature(iCurvature), _tolerance(iTolerance)
{
  KeepWeightsAndDirection(iDirection);
  const long n = iComposite.GetNumberOfConnectSurfaces();
  {
    KORFrFGlobalConnectSurface connection(&iComposite);
    connection.SetExternalConstraint(iPoints, iFactory);
    connection.TargetBoundaries();
  }
  if (n > 1)
    _targets.resize(static_cast<size_t>(n));
  for (long i = 1; i <= n; ++i)
  {
    const KORFrFConnectSurface* connect = IpxSurConnect(iComposite, i);
    if (!connect)
      KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurMk2Name, "KORFrFConnectSurface");
    if (n > 1)
      for (const long side : {1L, 0L, 3L, 2L})
      {
        const KORFrFNurbsMultiForm* target = nullptr;
        connect->GetTargetBoundary(target, side);
        if (!target)
          continue;
        Targets& record = _targets[static_cast<size_t>(i - 1)];
        record.forms[static_cast<size_t>(side)] = std::make_unique<KORFrFNurbsMultiForm>(*target);
        record.flags[static_cast<size_t>(side)] = true;
      }
    Sides sides = {0, 0, 0, 0};
    for (size_t k = 0; k < 4; ++k)
      sides[k] = connect->GetMaxContinuityOnBoundary(static_cast<long>(k));
    _continuity = sides;
    AddSurface(connect->GetSurface(), sides);
  }
}

KORInterproxSurMk2::~KORInterproxSurMk2() = default;

void KORInterproxSurMk2::KeepWeightsAndDirection(const KORMathDirection* iDirection)
{
  KORInterproxCheckWeight(_tension, "Tension");
  KORInterproxCheckWeight(_curvature, "Curvature");
  KORInterproxCheckWeight(_tolerance, "Tolerance");
  if (iDirection)
    _direction = *iDirection;
}

void KORInterproxSurMk2::AddSurface(KORSurface* iSurface, const Sides& iContinuities)
{
  if (!iSurface)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurMk2Name, "KORSurface");
  auto* nurbs = dynamic_cast<KORNurbsSurface*>(iSurface);
  if (!nurbs)
    KORFrFRaise(0x2000c, __FILE__, __LINE__);
  _sides.push_back(iContinuities);
  _operators.push_back(std::make_unique<KORInterproxSurOne>(_factory, nurbs, _points, _vectors, _tension, _curvature,
                                                            _tolerance, iContinuities.data(),
                                                            _direction ? &*_direction : nullptr));
}

void KORInterproxSurMk2::RunOne(size_t iSurface)
{
  KORInterproxSurOne& one = *_operators[iSurface];
  if (!_targets.empty())
  {
    Targets& record = _targets[iSurface];
    const KORFrFConnectSurface* connect =
        _composite ? IpxSurConnect(*_composite, static_cast<long>(iSurface) + 1) : nullptr;
    for (long side = 0; side < 4; ++side)
      if (record.flags[static_cast<size_t>(side)])
        one.SetTargetBoundary(side, *record.forms[static_cast<size_t>(side)],
                              connect ? connect->GetMaxContinuityOnBoundary(side) : 0);
  }
  const Sides& sides = _sides[iSurface];
  if (std::none_of(sides.begin(), sides.end(), [](long c) { return c > 1; }))
  {
    one.Run();
    return;
  }
  long nu = 0, nv = 0;
  const std::vector<KORMathPoint> before = IpxSurNet(*one.GetNurbsSurface(), nu, nv);
  one.Run();
  FinishG2(*one.GetNurbsSurface(), sides, before, nu, nv);
}

void KORInterproxSurMk2::FinishG2(KORNurbsSurface& ioSurface, const Sides& iSides,
                                  const std::vector<KORMathPoint>& iBefore, long iNu, long iNv)
{
  long nu = 0, nv = 0;
  const std::vector<KORMathPoint> after = IpxSurNet(ioSurface, nu, nv);
  // Knots the fit gave back with another multiplicity leave no pole-to-pole field.
  if (nu != iNu || nv != iNv)
    return;
  // The fit's moves applied once, from the net before it, with the borders' curvature kept.
  KORMathGridOfVectors field(nu, nv);
  for (long i = 0; i < nu; ++i)
    for (long j = 0; j < nv; ++j)
    {
      const size_t k = static_cast<size_t>(i * nv + j);
      field.SetVector(after[k] - iBefore[k], i, j);
      ioSurface.SetOneControlPoint(i + 1, j + 1, iBefore[k]);
    }
  KORSurVertexG2Modification* modification = nullptr;
  try
  {
    modification =
        CreateSurVertexG2Modification(_factory, &ioSurface, IpxSurBorderCode(iSides[0]), IpxSurBorderCode(iSides[2]),
                                      IpxSurBorderCode(iSides[1]), IpxSurBorderCode(iSides[3]), &field, BASIC);
  }
  catch (...)
  {
    // The fit stands when its finish cannot be made.
    for (long i = 0; i < nu; ++i)
      for (long j = 0; j < nv; ++j)
        ioSurface.SetOneControlPoint(i + 1, j + 1, after[static_cast<size_t>(i * nv + j)]);
    throw;
  }
  Remove(modification);
}

void KORInterproxSurMk2::Run()
{
  for (size_t i = 0; i < _operators.size(); ++i)
    RunOne(i);
}

void KORInterproxSurMk2::SetTensionParameter(double iTension)
{
  KORInterproxSetWeight(iTension, "Tension", _tension, _operators, &KORInterproxSurOne::SetTensionParameter);
}

void KORInterproxSurMk2::SetCurvatureParameter(double iCurvature)
{
  KORInterproxSetWeight(iCurvature, "Curvature", _curvature, _operators, &KORInterproxSurOne::SetCurvatureParameter);
}

void KORInterproxSurMk2::SetApproachTolerance(double iTolerance)
{
  KORInterproxSetWeight(iTolerance, "Tolerance", _tolerance, _operators, &KORInterproxSurOne::SetApproachTolerance);
}

void KORInterproxSurMk2::SetContinuity(const int* iContinuities)
{
  if (!iContinuities)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurMk2Name, "int");
  for (size_t k = 0; k < 4; ++k)
    _continuity[k] = iContinuities[k];
}

namespace
{
// The checks both creators make, in the order of their errors; then the operator, run at once with BASIC.
template <class... Inputs>
KORInterproxSur* IpxSurCreate(KORGeoFactory* iFactory, const KORMathSetOfPointsND* iPoints, long iSurfaceCount,
                              KORSkillValue iSkill, Inputs&&... iInputs)
{
  if (!iPoints)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurMk2Name, "KORPoints");
  if (iSurfaceCount == 0)
    KORFrFRaise(0x20003, __FILE__, __LINE__, kIpxSurMk2Name, "NbSurface");
  if (!iFactory)
    KORFrFRaise(0x20003, __FILE__, __LINE__);
  auto made = std::make_unique<KORInterproxSurMk2>(iFactory, std::forward<Inputs>(iInputs)...);
  if (iSkill == BASIC)
    made->Run();
  return made.release();
}
} // namespace

KORInterproxSur* CreateInterproxSur(KORGeoFactory* iFactory, KORListPtrKORSurface& iSurfaces,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iTension, double& iCurvature, double& iTolerance,
                                    const int* iContinuities, const KORMathDirection* iDirection,
                                    KORSkillValue iSkill)
{
  return IpxSurCreate(iFactory, iPoints, iSurfaces.Size(), iSkill, iSurfaces, iPoints, iVectors, iTension, iCurvature,
                      iTolerance, iContinuities, iDirection);
}

KORInterproxSur* CreateInterproxSur(KORGeoFactory* iFactory, KORFrFCompositeSurface& iComposite,
                                    const KORMathSetOfPointsND* iPoints, const KORMathSetOfVectors* iVectors,
                                    double& iTension, double& iCurvature, double& iTolerance,
                                    const KORMathDirection* iDirection, KORSkillValue iSkill)
{
  return IpxSurCreate(iFactory, iPoints, iComposite.GetNumberOfConnectSurfaces(), iSkill, iComposite, iPoints,
                      iVectors, iTension, iCurvature, iTolerance, iDirection);
}

void Remove(KORInterproxSur*& ioOperator)
{
  delete ioOperator;
  ioOperator = nullptr;
}
