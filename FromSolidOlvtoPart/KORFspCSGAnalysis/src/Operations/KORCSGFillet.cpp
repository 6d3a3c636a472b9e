#include "KORCSGFillet.h"

#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGRedge.h"
#include "KORCSGRsur.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORIPrtContainer.h"
#include "KORIPrtFactory.h"
#include "KORMathConstants.h"
#include "KORMfLabelBuilders.h"
#include "KORProcCompServices.h"
#include "Operations/KORCSGFilletData.h"

#include <cmath>
#include <cstdlib>

KORImplementClass(KORCSGFillet, DataExtension, KORCSGUnaryOperation, FromSolidOlvtoPart)

namespace
{
// The scale of a similitude (1 for any other map) and the sign of the determinant of a positioning's
// matrix, given by columns.
void KORCSGFilletScale(const double* iMatrix, double& oScale, int& oSign)
{
  const double* a = iMatrix;
  const double* b = iMatrix + 3;
  const double* c = iMatrix + 6;
  const double det = a[0] * (b[1] * c[2] - b[2] * c[1]) - b[0] * (a[1] * c[2] - a[2] * c[1]) +
                     c[0] * (a[1] * b[2] - a[2] * b[1]);
  oSign = det < 0 ? -1 : 1;
  auto dot = [](const double* u, const double* v) { return u[0] * v[0] + u[1] * v[1] + u[2] * v[2]; };
  const double k2 = dot(a, a);
  const double tolerance = KORSqrtEpsg * (1.0 + k2);
  const bool similitude = k2 > tolerance && std::fabs(dot(b, b) - k2) <= tolerance &&
                          std::fabs(dot(c, c) - k2) <= tolerance && std::fabs(dot(a, b)) <= tolerance &&
                          std::fabs(dot(a, c)) <= tolerance && std::fabs(dot(b, c)) <= tolerance;
  oScale = similitude ? std::sqrt(k2) : 1.0;
}
} // namespace

KORCSGFillet::KORCSGFillet(int iJfc, KORCSGSolid* iSolid) : KORCSGUnaryOperation(iJfc, iSolid)
{
  _data = std::make_unique<KORCSGFilletData>(KORCSGFilletData::Read(KORCSGLocateBlock(iJfc, 14)));
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGFillet::CSGFillet _nbBloc = %d\n", _data->nbBloc);
  if (GetNbOwnTra() && GetOwnTra())
    KORCSGFilletScale(GetOwnTra(), _scale, _orientationSign);
  for (const KORCSGFilletData::Constraint& constraint : _data->constraints)
  {
    std::vector<int>& paths = _paths.emplace_back();
    for (int reference : constraint.references)
    {
      int element = 0, code = 0;
      lecpa2(iJfc, std::abs(reference), element, code);
      if (code != 0 || element == 0)
        KORCSGRaiseImpossible();
      paths.push_back(element);
      if (FindPath(element))
        continue;
      if (KORCSGIsRedge(iSolid, element))
        AddPath(new KORCSGRedge(element, iSolid, iJfc));
      else if (KORCSGIsRsur(iSolid, element))
        AddPath(new KORCSGRsur(element, iSolid, iJfc));
      else
        AddPath(new KORCSGPath(element, iSolid, iJfc));
    }
  }
}

KORCSGFillet::~KORCSGFillet() = default;

const std::vector<int>& KORCSGFillet::GetPaths(int iConstraint) const
{
  if (iConstraint < 1 || iConstraint > static_cast<int>(_paths.size()))
    KORCSGRaiseImpossible();
  return _paths[static_cast<size_t>(iConstraint - 1)];
}

KORCSGStatusTypeEnum KORCSGFillet::CheckOp()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGFillet::CheckOp sur %s\n", GetId().ConvertToChar());
  const KORCSGFilletData::Verdict verdict = _data->Check();
  KORUnicodeString text;
  if (verdict.status == 2)
  {
    const KORMsgCatalog& catalog = KORCSGMsgCatalogs::GetCheckMsgCat();
    const KORUnicodeString reason(catalog.BuildMessage(verdict.key.c_str(), {}).c_str());
    GetSolid()->AddNotYetImpl(reason);
    text = KORUnicodeString(catalog.BuildMessage("OperationNYI", {reason.ConvertToChar()}).c_str());
  }
  SetStatus(verdict.status, text);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGFillet::CheckOp  Etat= %d\n", verdict.status);
  return verdict.status;
}

namespace
{
using KORCSGFilletConstraint = KORCSGFilletData::Constraint;

const KORCSGFilletConstraint& KORCSGFilletConstraintAt(const KORCSGFilletData& iData, int iConstraint)
{
  if (iConstraint < 1 || iConstraint > static_cast<int>(iData.constraints.size()))
    KORCSGRaiseImpossible();
  return iData.constraints[static_cast<size_t>(iConstraint - 1)];
}

// A creation's answer held, the creation's own reference given back.
KORISpecObject_var KORCSGFilletHeld(KORBaseUnknown* iMade)
{
  KORISpecObject_var held(iMade);
  if (iMade)
    iMade->Release();
  return held;
}

bool KORCSGFilletSameRadii(const std::vector<double>& iRadii)
{
  for (double radius : iRadii)
    if (std::fabs(radius - iRadii.front()) > KORSqrtEpsg)
      return false;
  return true;
}
} // namespace

std::vector<int> KORCSGFillet::GetCstParentsOrientation(int iConstraint)
{
  const KORCSGFilletConstraint& constraint = KORCSGFilletConstraintAt(*_data, iConstraint);
  std::vector<int> orientations(constraint.references.size(), 1);
  switch (constraint.type)
  {
  case 4:
  case 7:
  {
    const int oriented = IsOriented();
    for (size_t k = 0; k < orientations.size(); ++k)
    {
      const int reference = constraint.references[k];
      orientations[k] = oriented ? (reference < 0 ? -1 : 1) : CalculOrientation(reference);
    }
    break;
  }
  case 5:
  case 9:
    for (size_t k = 0; k < orientations.size(); ++k)
      orientations[k] = constraint.references[k] < 0 ? -1 : 1;
    break;
  default:
    break;
  }
  return orientations;
}

int KORCSGFillet::CreateGenericFilletParameters(int iConstraint, const KORIMfBRepFactory_var& iBRepFactory,
                                                KORListValKORISpecObject_var& ioEdges,
                                                KORListValKORISpecObject_var& ioElements,
                                                KORListValKORISpecObject_var& ioKeptEdges,
                                                KORISpecObject_var& oFeature)
{
  const KORCSGFilletConstraint& constraint = KORCSGFilletConstraintAt(*_data, iConstraint);
  const std::vector<int>& paths = GetPaths(iConstraint);
  const std::vector<int> orientations = GetCstParentsOrientation(iConstraint);
  const int type = constraint.type;
  for (size_t k = 0; k < paths.size(); ++k)
  {
    const int element = paths[k];
    int orientation = type == 7 ? 0 : orientations[k] * _orientationSign;
    int supports = -1;
    const KORCSGPath* path = FindPath(element);
    if (type == 4 && path && path->GetPathType() == KORCSGPath::RollingEdgeType)
    {
      supports = NbRealRedge(element);
      if (CSGTraceOn)
        CSGTrace.TraPrint("     KORCSGFillet::CreateGenericFilletParameters Fillet R_edge NbR = %d\n", supports);
      if (supports == 1 || (supports == 2 && MultipleRedge(element) == 1))
        orientation = 0;
    }
    KORISpecObject_var feature;
    try
    {
      feature = MigrePath(element, GetOperand(), orientation);
    }
    catch (const KORError&)
    {
      // A rolling edge resting on no face of the operand was not expected to migrate.
      if (supports != 0)
        throw;
      if (CSGTraceOn)
        CSGTrace.traput(" KORCSGFillet::CreateGenericFilletParameters Je l'avais dit...\n");
      return 0;
    }
    if (feature == nullptr)
      KORCSGRaiseImpossible();
    oFeature = feature;
    if (type == 7)
      ioKeptEdges.Append(feature);
    else if (_data->multiRadiusFillet)
      ioElements.Append(feature);
    else if (type == 5 || type == 9)
    {
      for (double lambda : constraint.lambdas)
      {
        const double at = orientations[k] == -1 ? 1.0 - lambda : lambda;
        const KORISpecObject_var point = KORCSGFilletHeld(iBRepFactory->CreatePointOnEdge(feature, at, nullptr));
        if (point == nullptr)
          KORCSGRaiseImpossible();
        ioElements.Append(point);
      }
    }
    else if (_data->isAVariable)
      ioElements.Append(feature);
    else
      ioEdges.Append(feature);
  }
  return 1;
}

int KORCSGFillet::CreateFR2FilletParameters(int iConstraint, const KORIMfBRepFactory_var& iBRepFactory,
                                            KORListValKORISpecObject_var& ioEdges,
                                            KORListValKORISpecObject_var& ioElements, KORISpecObject_var& oFeature)
{
  const std::vector<int>& paths = GetPaths(iConstraint);
  if (paths.size() != 2)
    KORCSGRaiseImpossible();
  const KORListValKORUnicodeString none;
  KORUnicodeString surfaces[2];
  for (size_t k = 0; k < 2; ++k)
  {
    KORCSGPath* path = FindPath(paths[k]);
    int count = 0;
    const InfoPath* supports = path ? path->GetAppuis(count) : nullptr;
    if (count != 1)
      KORCSGRaiseImpossible();
    const KORListValKORUnicodeString labels = path->BuildPathEtiquettes(supports, count, GetOperand());
    if (labels.Size() < 1)
      KORCSGRaiseImpossible();
    KORBuildRsurEtiquette(labels[1], none, surfaces[k]);
  }
  KORUnicodeString edge;
  KORBuildREdgeEtiquette(surfaces[0], surfaces[1], none, none, edge);
  KORISpecObject_var spec = GetResult();
  if (spec == nullptr && GetOperand())
    spec = GetOperand()->GetResult();
  const KORISpecObject_var feature = KORCSGFilletHeld(iBRepFactory->CreateEdgeFeature(edge, spec, nullptr));
  if (feature == nullptr)
    KORCSGRaiseImpossible();
  (_data->multiRadiusFillet ? ioElements : ioEdges).Append(feature);
  oFeature = feature;
  return 1;
}

KORISpecObject_var KORCSGFillet::MakeFillet(int iType, const KORListValKORISpecObject_var& iEdges,
                                            const KORListValKORISpecObject_var& iKeptEdges,
                                            const std::vector<double>& iRadii)
{
  const KORIPrtFactory_var factory = GetSolid()->GetPrtFactory();
  if (factory == nullptr)
    KORCSGRaiseImpossible();
  const int propagation = _data->constraints.back().propagation == 1 ? 0 : 1;
  const double radius = iRadii.empty() ? 0.0 : iRadii.front() * _scale;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <----> KORCSGFillet::MigrePrimitive : typeFillet = %d\n", iType);
  switch (iType)
  {
  case 1:
  case 4:
    return KORCSGFilletHeld(factory->CreateConstantFillet(iEdges, propagation, radius));
  case 6:
    return KORCSGFilletHeld(factory->CreateFaceFaceFillet(iEdges[1], iEdges[2], radius));
  case 7:
    return KORCSGFilletHeld(factory->CreateKeptEdgeFillet(iEdges, propagation, radius, iKeptEdges));
  case 8:
    return KORCSGFilletHeld(factory->CreateTritangentFillet(iEdges[1], iEdges[2], iEdges[3]));
  default:
    return KORISpecObject_var();
  }
}

int KORCSGFillet::MigrePrimitive(int)
{
  const KORCSGFilletData& data = *_data;
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGFillet::MigrePrimitive : _nbBloc = %d _multiRadiusFillet = %d _isAFR2 = %d "
                      "_isAVariable = %d\n",
                      data.nbBloc, data.multiRadiusFillet, data.isAFR2, data.isAVariable);
  KORCSGSolid* solid = GetSolid();
  const KORIPrtFactory_var factory = solid->GetPrtFactory();
  const KORIPrtContainer_var container = solid->GetPrtContainer();
  const KORIMfBRepFactory_var brepFactory(container.GetPointer());
  if (factory == nullptr || brepFactory == nullptr || !GetOperand())
    KORCSGRaiseImpossible();
  const bool ribbons = data.multiRadiusFillet || data.isAVariable;
  int variation = 1;
  for (const KORCSGFilletConstraint& constraint : data.constraints)
    if (data.isAVariable && constraint.variation == 1)
      variation = 0;
  KORListValKORISpecObject_var edges, keptEdges;
  std::vector<double> radii;
  KORISpecObject_var fillet, ribbon;
  int ribbonBlock = 0;
  for (size_t i = 0; i < data.constraints.size(); ++i)
  {
    const KORCSGFilletConstraint& constraint = data.constraints[i];
    const int number = static_cast<int>(i + 1);
    if (CSGTraceOn)
      CSGTrace.TraPrint("     KORCSGFillet::MigrePrimitive : num Cst = %d typeFillet = %d propag = %d\n", number,
                        constraint.type, constraint.propagation);
    radii.insert(radii.end(), constraint.radii.begin(), constraint.radii.end());
    KORListValKORISpecObject_var elements;
    KORISpecObject_var feature;
    const int created = constraint.type == 1
                          ? CreateFR2FilletParameters(number, brepFactory, edges, elements, feature)
                          : CreateGenericFilletParameters(number, brepFactory, edges, elements, keptEdges, feature);
    if (CSGTraceOn)
      CSGTrace.TraPrint("     KORCSGFillet::MigrePrimitive : Create  = %d\n", created);
    if (!ribbons)
      continue;
    if (!created)
    {
      // Without its first constraint a variable fillet has nothing to take its ribbons.
      if (i == 0)
        return 0;
      continue;
    }
    if (i == 0)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("     KORCSGFillet::MigrePrimitive : CreateFillet  Variation= %d\n", variation);
      fillet = KORCSGFilletHeld(factory->CreateVariableFillet(constraint.propagation == 1 ? 0 : 1, variation));
      if (fillet == nullptr)
        KORCSGRaiseImpossible();
    }
    if (constraint.block != ribbonBlock)
    {
      ribbon = KORCSGFilletHeld(factory->CreateFilletRibbon(fillet));
      ribbonBlock = constraint.block;
      if (ribbon == nullptr)
        KORCSGRaiseImpossible();
    }
    if (feature == nullptr)
      continue;
    if (elements.Size() != static_cast<int>(constraint.radii.size()) || !factory->AddRibbonEdge(ribbon, feature))
      KORCSGRaiseImpossible();
    for (int k = 1; k <= elements.Size(); ++k)
    {
      const double radius = constraint.radii[static_cast<size_t>(k - 1)] * _scale;
      if (CSGTraceOn)
        CSGTrace.TraPrint("     KORCSGFillet::MigrePrimitive : AddFilletRadius= %f\n", radius);
      if (!factory->AddFilletRadius(ribbon, elements[k], radius))
        KORCSGRaiseImpossible();
    }
  }
  KORISpecObject_var made = fillet;
  if (!ribbons)
  {
    const int type = data.CreationType(edges.Size(), keptEdges.Size());
    if (type == 0)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint("     KORCSGFillet::MigrePrimitive :  KO  edges %d kept %d radii %d\n", edges.Size(),
                          keptEdges.Size(), static_cast<int>(radii.size()));
      const int last = data.constraints.empty() ? 0 : data.constraints.back().type;
      if ((last == 1 || last == 4) && !radii.empty() && !KORCSGFilletSameRadii(radii) && CSGTraceOn)
        CSGTrace.traput("KORCSGFillet::MigrePrimitive : The Migration of the multi blocs fillet with Differents "
                        "Radius is not allowed.\n");
      return 0;
    }
    made = MakeFillet(type, edges, keptEdges, radii);
    if (made == nullptr)
      KORCSGRaiseImpossible();
  }
  PutResult(made);
  ProcCompAnalysis(made, GetAddressOlv(), solid->GetModel(), 0);
  if (CSGTraceOn)
    CSGTrace.traput("KORCSGFillet::MigrePrimitive :Migration of Fillet into Fillet ok.\n");
  solid->Increment();
  return 1;
}

KORUnicodeString KORCSGFillet::BuildEtiquette(int iItysur, int iNumsur)
{
  const KORListValKORUnicodeString labels = BuildEtiquetteUnary(iItysur, iNumsur);
  if (labels.Size() == 0)
    return KORUnicodeString();
  const KORISpecObject_var result = GetResult();
  if (labels.Size() != 2 || result == nullptr)
    KORCSGRaiseImpossible();
  KORUnicodeString label;
  KORBuildFilletEtiquette(result, 1, labels[1], labels[2], label);
  return label;
}
