#include "KORCSGSweep.h"

#include "KORCSGError.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORCSGMigrationFrame.h"
#include "KORBrpLocation.h"
#include "KORBrpOctetEncoders.h"
#include "KORFormat.h"
#include "KORIContainer.h"
#include "KORIConvertEntity.h"
#include "KORIMechanicalTool.h"
#include "KORIPrtContainer.h"
#include "KORIQEFAssemble.h"
#include "KORIQEFFactory.h"
#include "KORIPrtFactory.h"
#include "KORMathAxis.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvNuvReport.h"
#include "KOROlvRoutines.h"
#include "KORListPtrKORFormat.h"
#include "KORListValKORISpecObject_var.h"
#include "KORReportRsur.h"
#include "KORVABinding.h"
#include "KORProcCompServices.h"
#include "Datums/KORCSGDatumServices.h"
#include "Primitives/KORCSGPrimitiveDrawing.h"
#include "Services/KORCSGLegacyBlocks.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

KORImplementClass(KORCSGSweep, DataExtension, KORCSGPrimitive, FromSolidOlvtoPart)

namespace
{
// A stack that soclpg answered: its indicator, domain count and elements.
struct KORSweepStack
{
  int indicator = 0;
  int domains = 0;
  std::vector<int> elements;
};

// Gives a legacy work array back however the caller leaves.
struct KORSweepWorkArray
{
  void* array = nullptr;
  ~KORSweepWorkArray() { detes(array); }
};

KORSweepStack KORSweepReadStack(int iElement, int iKind)
{
  KORSweepStack stack;
  KORSweepWorkArray work;
  int count = 0, code = 0;
  soclpg(iElement, iKind, stack.indicator, stack.domains, work.array, count, code);
  if (code != 0 || count < 0 || (count > 0 && !work.array))
    KORCSGRaiseImpossible();
  const auto* items = static_cast<const int32_t*>(work.array);
  stack.elements.assign(items, items + count);
  return stack;
}

void KORSweepMakeCurrent(KORCSGSolid* iSolid)
{
  if (!iSolid)
    return;
  int model = iSolid->GetModel();
  SetCurrentModelOnNuv(&model);
}

// The elements of the description chain (122) of a curve, in order; a chain that comes back on
// itself ends where it repeats.
void KORSweepChainOf(int iElement, std::vector<int>& ioChain)
{
  std::unordered_set<int> seen;
  int previous = 0, next = 0;
  lecchn(122, iElement, previous, next);
  while (next != 0 && seen.insert(next).second)
  {
    ioChain.push_back(next);
    previous = next;
    lecchn(122, iElement, previous, next);
  }
}

// The type of an element, a stand-in type (232) read as its subtype.
int KORSweepType(int iElement)
{
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  return type == 232 ? subtype : type;
}

struct KORSweepEnds
{
  KORMathPoint start, end;
  KORMathVector startTangent, endTangent;
};

// The ends of a curve, its tangents turned by its sense along the centre curve.
KORSweepEnds KORSweepEndsOf(int iElement, int iSense)
{
  double values[12];
  int code = 0;
  tmends(iElement, values, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  const double sense = iSense < 0 ? -1.0 : 1.0;
  return {KORMathPoint(values[0], values[1], values[2]), KORMathPoint(values[3], values[4], values[5]),
          sense * KORMathVector(values[6], values[7], values[8]),
          sense * KORMathVector(values[9], values[10], values[11])};
}

bool KORSweepCoincide(const KORMathPoint& iA, const KORMathPoint& iB)
{
  return std::fabs(iA.GetX() - iB.GetX()) < KORSqrtEpsg && std::fabs(iA.GetY() - iB.GetY()) < KORSqrtEpsg &&
         std::fabs(iA.GetZ() - iB.GetZ()) < KORSqrtEpsg;
}

// iCount finite reals of the description (block 2) of an element; a shorter block raises.
std::vector<double> KORSweepDescription(int iElement, int iCount)
{
  const KORCSGLegacyBlock block = KORCSGLocateBlock(iElement, 2);
  if (!block || block.length < iCount)
    KORCSGRaiseImpossible();
  std::vector<double> values(block.values, block.values + iCount);
  for (double value : values)
    if (!std::isfinite(value))
      KORCSGRaiseImpossible();
  return values;
}

// A legacy plane element holds its origin, first and second direction one after the other; the
// frame of a sketch takes them as columns of rows.
std::vector<double> KORSweepPlaneFrame(int iPlane)
{
  const std::vector<double> plane = KORSweepDescription(iPlane, 9);
  std::vector<double> frame(9);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      frame[static_cast<size_t>(3 * row + column)] = plane[static_cast<size_t>(3 * column + row)];
  return frame;
}

// The owning solid, or null for a node that has none.
KORCSGSolid* KORSweepSolidOf(const KORCSGUnknown& iNode)
{
  try
  {
    return iNode.GetSolid();
  }
  catch (const KORError&)
  {
    return nullptr;
  }
}

// The edges a centre curve's wire is made of: one per piece of a composite curve, one per other curve.
int KORSweepEdgeCount(const int* iElements, int iCount)
{
  int edges = 0;
  for (int i = 0; i < iCount; ++i)
  {
    if (KORSweepType(iElements[i]) != 12)
    {
      ++edges;
      continue;
    }
    std::vector<int> pieces;
    KORSweepChainOf(iElements[i], pieces);
    edges += pieces.empty() ? 1 : static_cast<int>(pieces.size());
  }
  return edges;
}

// The object a legacy curve converts itself into, in the part's container of geometry.
KORISpecObject_var KORSweepConverted(int iElement, const KORListPtrKORFormat& iFormats, const KORIContainer* iTarget)
{
  KORBaseUnknown* bound = KORVABindInterface(iElement, IID_KORIConvertEntity, 1);
  KORIConvertEntity_var convert(bound);
  if (bound)
    bound->Release();
  if (!convert)
    KORCSGRaiseImpossible();
  const KORListValKORBaseUnknown_var made = convert->ConvertEntity(&iFormats, iTarget);
  KORISpecObject_var first(made.Size() > 0 ? made[1] : KORBaseUnknown_var());
  // A curve that did not convert answers the part's main tool in its place: a body is no curve.
  const KORIMechanicalTool_var body(static_cast<KORBaseUnknown*>(first));
  if (!first || body)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Migration de la Center Curve KO\n");
    KORCSGRaiseImpossible();
  }
  return first;
}

// The octets of a text, for a label's name.
_SEQUENCE_octet KORSweepOctets(const KORUnicodeString& iText) { return KORBrpWrite(KORString(iText.ConvertToChar())); }

// A label owned here until it goes.
struct KORSweepLabel
{
  KORBrpLocation* label = nullptr;
  ~KORSweepLabel()
  {
    if (label)
      label->Erase();
  }
};

// A feature answered with one reference for the caller, held.
KORISpecObject_var KORSweepHeld(KORISpecObject* iMade)
{
  KORISpecObject_var held(iMade);
  if (iMade)
    iMade->Release();
  return held;
}
} // namespace

int KORCSGMigreSweep3DAsSpec()
{
  static const int asSpec = std::getenv("MIGRE_SWEEP3D_RESULT") ? 0 : 1;
  return asSpec;
}

int KORCSGSweepSpec(KORCSGSolid* iSolid, int iJele)
{
  return KORCSGMigrationFrame("int KORCSGSweepSpec", [&] {
    KORSweepMakeCurrent(iSolid);
    const KORSweepStack profile = KORSweepReadStack(iJele, 1);
    const KORSweepStack centre = KORSweepReadStack(iJele, 2);
    const KORSweepStack spine = KORSweepReadStack(iJele, 3);
    int result = 1;
    if (KORCSGMigreSweep3DAsSpec() == 1)
    {
      if (spine.indicator != 0 || profile.domains == 0)
        result = 0;
    }
    else if (profile.indicator == 0 || centre.indicator == 0 || spine.indicator != 0 || profile.domains == 0)
      result = 0;
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGSweepSpec Iplan=%d iplan=%d Ispine=%d nbrdom1=%d rc=%d\n", profile.indicator,
                        centre.indicator, spine.indicator, profile.domains, result);
    if (result == 0)
      return 0;
    std::vector<int> chain;
    for (int element : centre.elements)
      KORSweepChainOf(element, chain);
    int anomalies = 0, code = 0;
    ytcotg(chain.data(), static_cast<int>(chain.size()), 0.5 * KORDegreeToRadian, anomalies, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGSweepSpec Anomalies = %d\n", anomalies);
    return anomalies > 0 ? 0 : 1;
  });
}

KORCSGSweep::KORCSGSweep(int iJele, KORCSGSolid* iSolid) : KORCSGPrimitive(iJele, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("<----> KORCSGSweep::KORCSGSweep\n");
}

KORCSGSweep::~KORCSGSweep()
{
  delete[] _sweepCenter;
  delete[] _sweepContour;
}

void KORCSGSweep::SetCenter(int iCount, int* iElements, int iPlanar)
{
  delete[] _sweepCenter;
  _sweepCenter = iElements;
  _nbSweepCenter = iCount;
  _centerPlanar = iPlanar;
}

void KORCSGSweep::InitInternalValues()
{
  KORCSGMigrationFrame("void KORCSGSweep::InitInternalValues", [&] {
    const int element = GetAddressOlv();
    KORSweepMakeCurrent(KORSweepSolidOf(*this));
    int plane = 0, axis = 0, code = 0;
    soclpl(element, plane, axis, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    const KORSweepStack profile = KORSweepReadStack(element, 1);
    const KORSweepStack centre = KORSweepReadStack(element, 2);
    const KORSweepStack spine = KORSweepReadStack(element, 3);
    // Everything read: only now does the node change.
    _referencePlane = plane;
    _axis = axis;
    delete[] _sweepContour;
    _sweepContour = new int[profile.elements.size() + 1];
    std::copy(profile.elements.begin(), profile.elements.end(), _sweepContour);
    _nbSweepContour = static_cast<int>(profile.elements.size());
    int* centreElements = new int[centre.elements.size() + 1];
    std::copy(centre.elements.begin(), centre.elements.end(), centreElements);
    SetCenter(static_cast<int>(centre.elements.size()), centreElements, centre.indicator);
    _Ispine = spine.indicator;
  });
}

KORCSGStatusTypeEnum KORCSGSweep::Check(int)
{
  KORUnicodeString text;
  int status = 0;
  KORCSGSolid* solid = KORSweepSolidOf(*this);
  if (solid && !solid->IsSmart() && solid->IsAOlv())
  {
    status = 2;
    text = KORCSGDatumMessage("NotSmartSolid", {" "});
    solid->AddNotYetImpl(text);
  }
  SetStatus(status, text);
  return status;
}

KORMathPlane KORCSGSweep::GetReferencePlane()
{
  return KORCSGMigrationFrame("KORMathPlane KORCSGSweep::GetReferencePlane", [&] {
    const int count = _nbSweepCenter;
    if (count < 1 || !_sweepCenter)
      KORCSGRaiseImpossible();
    std::vector<int> senses(static_cast<size_t>(count), 1);
    int code = 0;
    sensco(_sweepCenter, count, KORSqrtEpsg, senses.data(), code);
    if (code != 0)
      KORCSGRaiseImpossible();
    const std::vector<double> frame = KORSweepPlaneFrame(_referencePlane);
    const KORMathPoint planeOrigin(frame[0], frame[3], frame[6]);
    const KORMathVector planeFirst(frame[1], frame[4], frame[7]), planeSecond(frame[2], frame[5], frame[8]);
    if (!((planeFirst ^ planeSecond).Norm() > KORSqrtEpsg))
      KORCSGRaiseImpossible();
    KORMathPlane planRef(planeOrigin, planeFirst, planeSecond);

    KORMathPoint origin(0.0, 0.0, 0.0);
    KORMathVector tangent(1.0, 0.0, 0.0);
    const int last = _sweepCenter[count - 1];
    const int lastSense = senses[static_cast<size_t>(count - 1)];
    if (KORSweepType(last) == 12)
    {
      std::vector<int> pieces;
      KORSweepChainOf(last, pieces);
      for (int piece : pieces)
      {
        const KORSweepEnds ends = KORSweepEndsOf(piece, lastSense);
        if (KORSweepCoincide(ends.start, planeOrigin))
        {
          origin = ends.start, tangent = ends.startTangent;
          break;
        }
        if (KORSweepCoincide(ends.end, planeOrigin))
        {
          origin = ends.end, tangent = ends.endTangent;
          break;
        }
      }
    }
    else
    {
      const KORSweepEnds ends = KORSweepEndsOf(last, lastSense);
      bool found = true;
      if (KORSweepCoincide(ends.start, planeOrigin))
        origin = ends.start, tangent = ends.startTangent;
      else if (KORSweepCoincide(ends.end, planeOrigin))
        origin = ends.end, tangent = ends.endTangent;
      else
      {
        found = false;
        if (count > 1)
        {
          const KORSweepEnds first = KORSweepEndsOf(_sweepCenter[0], senses[0]);
          if ((found = KORSweepCoincide(first.start, planeOrigin)))
            origin = first.start, tangent = first.startTangent;
          else if ((found = KORSweepCoincide(first.end, planeOrigin)))
            origin = first.end, tangent = first.endTangent;
        }
      }
      if (!found)
      {
        origin = ends.start, tangent = ends.startTangent;
        if (count > 1)
        {
          const KORSweepEnds before = KORSweepEndsOf(_sweepCenter[count - 2], senses[static_cast<size_t>(count - 2)]);
          const bool startShared =
            KORSweepCoincide(ends.start, before.start) || KORSweepCoincide(ends.start, before.end);
          const bool endShared = KORSweepCoincide(ends.end, before.start) || KORSweepCoincide(ends.end, before.end);
          // The free end of the last element: its start unless only its start is shared.
          if (startShared && !endShared)
            origin = ends.end, tangent = ends.endTangent;
        }
        planRef.SetOrigin(origin);
      }
    }

    const KORMathVector normal = planRef.GetNormal();
    // A centre curve leaving along the plane's normal gives no direction to turn the plane to.
    if (!((tangent ^ normal).Norm() > KORSqrtEpsg * tangent.Norm()))
      KORCSGRaiseImpossible();
    const double alpha = KORMathVector(planRef.GetFirstDirection()).AngleTo(tangent, normal);
    if (std::fabs(alpha) * KORDegreeToRadian > KORSqrtEpsg)
    {
      const KORMathPlane turned(planRef.GetOrigin(), tangent, -1.0 * normal);
      planRef.SetDirections(tangent, turned.GetNormal());
    }
    return planRef;
  });
}

KORISketch_var KORCSGSweep::CreateSketchSpec(double* iFrame, int iIsEquation, int* iCount, int* iCurves,
                                             double* iPlaneTra, int iPlaneTraFlag, double* iCurveTra,
                                             int iCurveTraFlag, int iClosed)
{
  return KORCSGMigrationFrame("KORISketch_var KORCSGSweep::CreateSketchSpec", [&] {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" ----> KORCSGSweep::CreateSketchSpec iTrap %d\n", iCurveTraFlag);
    if (!iCount)
      KORCSGRaiseImpossible();
    KORMathPlane plane = PlaneFromAxis(iFrame, iIsEquation, iPlaneTra, iPlaneTraFlag);
    KORISketch_var sketch = CreateNewSketch(plane);
    if (!sketch)
      return sketch;
    int made = 0;
    {
      KORCSGSketchEdition edition(sketch);
      made = CreateContour(sketch, *iCount, iCurves, iCurveTra, iCurveTraFlag, nullptr, iClosed);
    }
    if (CSGTraceOn)
      CSGTrace.TraPrint(" <---- KORCSGSweep::CreateSketchSpec \n");
    return made ? sketch : KORISketch_var();
  });
}

KORISketch_var KORCSGSweep::CreateSketch()
{
  return KORCSGMigrationFrame("KORISketch_var KORCSGSweep::CreateSketch", [&] {
    KORSweepMakeCurrent(GetSolid());
    const std::vector<double> axis = KORSweepDescription(_axis, 12);
    const KORMathPlane planRef = GetReferencePlane();
    const KORMathPoint origin = planRef.GetOrigin();
    const KORMathVector first = planRef.GetSecondDirection(), second = planRef.GetNormal();
    const KORMathAxis sketchAxis(origin, first, second, first ^ second);
    const KORMathAxis legacyAxis(KORMathPoint(axis[9], axis[10], axis[11]), KORMathVector(axis[0], axis[1], axis[2]),
                                 KORMathVector(axis[3], axis[4], axis[5]), KORMathVector(axis[6], axis[7], axis[8]));
    // An axis system of dependent directions places nothing.
    const KORMathVector d1(axis[0], axis[1], axis[2]), d2(axis[3], axis[4], axis[5]), d3(axis[6], axis[7], axis[8]);
    if (!(std::fabs((d1 ^ d2) * d3) > KORSqrtEpsg * d1.Norm() * d2.Norm() * d3.Norm()))
      KORCSGRaiseImpossible();
    double toSketch[12];
    KORMathTransformation(legacyAxis, sketchAxis).GetCoef(toSketch);
    int moving = 0;
    const std::unique_ptr<double[]> composed(
      KORCSGComposer2Tras(GetTraSurCrv(), GetITrap(), toSketch, 1, moving));
    double frame[9];
    const KORMathVector columns[3] = {origin - KORMathPoint(0.0, 0.0, 0.0), first, second};
    for (int column = 0; column < 3; ++column)
      columns[column].GetCoord(frame[column], frame[3 + column], frame[6 + column]);
    int contours = _nbSweepContour;
    KORISketch_var sketch = CreateSketchSpec(frame, 0, &contours, _sweepContour,
                                             const_cast<double*>(GetTraSurCrv()), GetITrap(), composed.get(), moving,
                                             1);
    _nbProfile = GetNbContourCurves();
    return sketch;
  });
}

KORISpecObject_var KORCSGSweep::CreateCenterCrv()
{
  return KORCSGMigrationFrame("KORISpecObject_var KORCSGSweep::CreateCenterCrv", [&] {
    KORSweepMakeCurrent(GetSolid());
    KORISpecObject_var centre;
    if (_centerPlanar == 1)
    {
      std::vector<double> frame = KORSweepPlaneFrame(_referencePlane);
      int count = _nbSweepCenter;
      double* positioning = const_cast<double*>(GetTraSurCrv());
      centre = KORISpecObject_var(CreateSketchSpec(frame.data(), 0, &count, _sweepCenter, positioning, GetITrap(),
                                                   positioning, GetITrap(), 0));
      _nbCenter = GetNbContourCurves();
    }
    else if (_centerPlanar == 0)
      centre = CreateCenterWire();
    return centre;
  });
}

KORISpecObject_var KORCSGSweep::CreateCenterWire()
{
  if (_nbSweepCenter < 1 || !_sweepCenter)
    KORCSGRaiseImpossible();
  KORCSGSolid* solid = GetSolid();
  const KORFormat* registered = KORFormat::GetRegisteredFormat("KORVA_RESULT");
  const KORIPrtContainer_var container = solid->GetPrtContainer();
  if (!registered || !container)
    KORCSGRaiseImpossible();
  const KORIContainer_var target(static_cast<KORBaseUnknown*>(container));
  if (!target)
    KORCSGRaiseImpossible();
  KORFormat format(registered->GetName());
  KORListPtrKORFormat formats;
  formats.Append(&format);
  KORListValKORISpecObject_var curves;
  for (int i = 0; i < _nbSweepCenter; ++i)
    curves.Append(KORSweepConverted(_sweepCenter[i], formats, static_cast<KORIContainer*>(target)));
  // The wire's edges number the lateral faces along the centre curve.
  _nbCenter = KORSweepEdgeCount(_sweepCenter, _nbSweepCenter);
  if (curves.Size() == 1)
    return curves[1];
  const KORIQEFFactory_var factory = solid->GetWF3DFactory();
  KORIQEFAssemble* joined = factory ? factory->AddNewJoin(curves) : nullptr;
  KORISpecObject_var wire(joined);
  if (joined)
    joined->Release();
  return wire;
}

int KORCSGSweep::Migre(int iPolarity)
{
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  KOROlvNuvReport report(GetAddressOlv(), model);
  report.BeginTransaction(KOROlvNuvTransactionType::Migrate, nullptr);
  KOROlvNuvTransactionStatus status = KOROlvNuvTransactionStatus::OK;
  KORISpecObject_var feature;
  int rc = 0;
  KORCSGMigrationFrame("int KORCSGSweep::Migre", [&] {
    if (_Ispine != 0)
      status = KOROlvNuvTransactionStatus::KO;
    else
    {
      const KORISketch_var sketch = CreateSketch();
      const KORISpecObject_var centre = CreateCenterCrv();
      KORIPrtFactory_var factory = solid->GetPrtFactory();
      const KORISpecObject_var profile(sketch);
      if (!profile || !centre || !factory)
        status = KOROlvNuvTransactionStatus::KO;
      else
      {
        feature = KORSweepHeld(iPolarity == 1 ? factory->CreateRib(profile, centre)
                                              : factory->CreateSlot(profile, centre));
        if (!feature)
          status = KOROlvNuvTransactionStatus::KO;
        else
        {
          PutResult(feature);
          rc = 1;
        }
      }
    }
  }, [&](const KORError&) {
    feature = KORISpecObject_var();
    status = KOROlvNuvTransactionStatus::KO;
    rc = 0;
  });
  KORListValKORISpecObject_var features;
  if (feature)
  {
    features.Append(feature);
    report.SetCorrespondingFeatures(&features);
  }
  report.EndTransaction(status, nullptr);
  report.SetCorrespondingFeatures(nullptr);
  ProcCompAnalysis(feature, GetAddressOlv(), model, 0);
  solid->Increment();
  return rc;
}

int KORCSGSweep::IsNumsurIncluded(int iBrep, int iPrimitive, int iKey)
{
  const KORCSGLegacyBlock block = KORCSGLocateBlock(iBrep, 2);
  if (!block)
    KORCSGRaiseImpossible();
  int first = 0, count = 0, code = 0;
  sofrlh(iBrep, first, count, code);
  if (code != 0 || first < 0 || count < 0)
    KORCSGRaiseImpossible();
  // Records of 16-bit words: the length (in 4 words) at word 0, the primitive at word 4, the key at 5.
  long long word = 12LL * first + 20;
  for (int i = 0; i < count; ++i)
  {
    const long long at = 2 * word;
    // A record past the block or of no length ends a table that cannot be trusted.
    if (at + 12 > block.GetByteLength())
      KORCSGRaiseImpossible();
    const int16_t length = block.Read<int16_t>(at);
    if (length <= 0)
      KORCSGRaiseImpossible();
    if (block.Read<int16_t>(at + 8) == iPrimitive && block.Read<int16_t>(at + 10) == iKey)
      return 1;
    word += 4LL * length;
  }
  return 0;
}

KORUnicodeString KORCSGSweep::CentreLabel(const std::vector<int>& iMerged)
{
  // The segments of a 3D centre curve are the edges of its wire, not sketch curves: their indices name them.
  if (_centerPlanar == 0)
  {
    std::string indices;
    for (int index : iMerged)
      indices += (indices.empty() ? "" : ",") + std::to_string(index);
    return KORUnicodeString(("Edge(" + indices + ")").c_str());
  }
  KORUnicodeString label;
  if (iMerged.size() == 1)
  {
    KORBuildSketchEtiquette(GetSketchElement(iMerged[0] + _nbProfile), KORUnicodeString(""), label);
    return label;
  }
  // A face running along several segments: a modification whose parents name their sketch curves, each
  // by its curve's feature and sketch label.
  KORSweepLabel combined;
  for (int index : iMerged)
  {
    const KORISpecObject_var element = GetSketchElement(index + _nbProfile);
    KORUnicodeString sketchLabel;
    KORBuildSketchEtiquette(element, KORUnicodeString(""), sketchLabel);
    const long id = KORMfGetDiezele(element);
    if (!id || sketchLabel.GetLengthInChar() == 0)
      return KORUnicodeString();
    KORSweepLabel parent;
    parent.label = new KORBrpLocation;
    parent.label->SetCreatingSpecId(KORBrpWrite(id));
    parent.label->SetName(KORSweepOctets(sketchLabel));
    if (!combined.label)
    {
      combined.label = new KORBrpLocation;
      combined.label->SetModification();
    }
    combined.label->AddParent(parent.label);
  }
  KORString support = combined.label->GetString();
  KORReportRsur selection(&support, nullptr, KORReportPartition::None);
  const std::unique_ptr<KORString> extended(selection.GetExtendedLabel());
  return extended ? KORUnicodeString(extended->CastToCharPtr()) : KORUnicodeString();
}

KORUnicodeString KORCSGSweep::BuildEtiquette(int iItysur, int iNumsur)
{
  return KORCSGMigrationFrame("KORUnicodeString KORCSGSweep::BuildEtiquette", [&] {
    KORISpecObject_var feature = GetResult();
    if (!feature)
      KORCSGRaiseImpossible();
    const char* key = MfKeyExtrudedFrom;
    KORUnicodeString profileLabel, centreLabel;
    if (iItysur == 21 || iItysur == 10)
      key = iNumsur == 2 ? MfKeyTop : MfKeyBottom;
    else
    {
      // A face numbered outside the sweep's lateral faces names nothing.
      if (_nbProfile < 1 || iNumsur < 1)
        return KORUnicodeString();
      const int centre = (iNumsur - 1) / _nbProfile + 1;
      const int contour = iNumsur - (centre - 1) * _nbProfile;
      // A 3D centre curve has as many segments as its wire has edges; a face past them names nothing.
      if (_centerPlanar == 0 && centre > _nbCenter)
        return KORUnicodeString();
      std::vector<int> merged{centre};
      KORCSGSolid* solid = GetSolid();
      KORRawCollint own;
      own.Append(GetAddressOlv());
      const KORRawCollint breps = solid->GetBrep(own, 0);
      if (breps.Size() == 1)
      {
        int primitive = 0;
        int code = 0;
        lecnu2(solid->GetJsol(), GetAddressOlv(), primitive, code);
        if (code != 0)
          KORCSGRaiseImpossible();
        int numsur = iNumsur;
        for (int i = centre + 1; i <= _nbCenter; ++i)
        {
          numsur += _nbProfile;
          const int relation = KORCSGGetJrel(solid, GetAddressOlv(), iItysur, numsur);
          if (IsNumsurIncluded(breps[1], primitive, relation))
            break;
          merged.push_back(i);
        }
      }
      KORBuildSketchEtiquette(GetSketchElement(contour), KORUnicodeString(""), profileLabel);
      centreLabel = CentreLabel(merged);
      if (merged.size() > 1 && centreLabel.GetLengthInChar() == 0)
        return KORUnicodeString();
    }
    const int syntax = KORMfSyntaxeFsur(feature, key);
    KORUnicodeString label;
    KORBuildSweepEtiquette(feature, syntax, profileLabel, centreLabel, label);
    return label;
  });
}
