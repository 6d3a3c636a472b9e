#include "KORCSGDraft.h"

#include "KORCSGError.h"
#include "KORCSGMsgCatalogs.h"
#include "KORCSGPath.h"
#include "KORCSGRsur.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORIPrtFactory.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMath3x3Matrix.h"
#include "KORMathConstants.h"
#include "KORMathTransformation.h"
#include "KORMathVector.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

KORImplementClass(KORCSGDraft, DataExtension, KORCSGUnaryOperation, FromSolidOlvtoPart)

namespace
{
// A legacy list handed out as a work array, given back when it leaves scope.
class KORCSGDraftList
{
public:
  KORCSGDraftList() = default;
  KORCSGDraftList(const KORCSGDraftList&) = delete;
  KORCSGDraftList& operator=(const KORCSGDraftList&) = delete;
  ~KORCSGDraftList() { detes(array); }
  int At(int iIndex) const { return static_cast<const int*>(array)[iIndex]; }
  void* array = nullptr;
  int count = 0;
};

// The switches are read once per process.
bool DraftNeutralUnderPartingAllowed()
{
  static const bool defined = std::getenv("DraftWithNeutralUnderParting") != nullptr;
  return defined;
}

bool DraftReflectLineAllowed()
{
  static const bool defined = std::getenv("DraftReflectLine") != nullptr;
  return defined;
}

KORUnicodeString DraftCheckText(const char* iKey, const std::vector<std::string>& iParameters = {})
{
  return KORUnicodeString(KORCSGMsgCatalogs::GetCheckMsgCat().BuildMessage(iKey, iParameters).c_str());
}

bool IsDraftReflectLine(int iType) { return iType == 4 || iType == 14; }

double DraftDot(const double* iA, const double* iB) { return iA[0] * iB[0] + iA[1] * iB[1] + iA[2] * iB[2]; }

void DraftCheckRead(int iCode, int iCount)
{
  if (iCode != 0 || iCount < 0)
    KORCSGRaiseImpossible();
}
} // namespace

KORCSGDraft::KORCSGDraft(int iAddress, KORCSGSolid* iSolid) : KORCSGUnaryOperation(iAddress, iSolid)
{
  int unused = 0, code = 0;
  KORCSGDraftList partings;
  socld1(iAddress, _type, _iferm, _propagation, unused, partings.array, partings.count, _NbBloc, code);
  DraftCheckRead(code, partings.count);
  DraftCheckRead(0, _NbBloc);
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGDraft::KORCSGDraft  NbBloc = %d type = %d\n", _NbBloc, _type);
  for (int i = 0; i < partings.count; ++i)
  {
    const int parting = partings.At(i);
    if (CSGTraceOn)
      CSGTrace.TraPrint("       KORCSGDraft:: boucle sur les Partings i=%d Jref=%d\n", i + 1, parting);
    _Jparting.push_back(parting);
    if (parting != 0 && IsType36Element(parting))
      AddElementPath(parting);
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint("       KORCSGDraft::KORCSGDraft  NbJparting = %d\n", static_cast<int>(_Jparting.size()));
  const bool moving = GetOwnTra() && GetNbOwnTra();
  for (int n = 1; n <= _NbBloc; ++n)
  {
    KORCSGDraftBloc bloc;
    KORCSGDraftList neutrals;
    double direction[3] = {0.0, 0.0, 0.0};
    socld2(iAddress, n, bloc.implicitDir, direction, bloc._JDir, unused, neutrals.array, neutrals.count, bloc._nbCst,
           code);
    DraftCheckRead(code, neutrals.count);
    DraftCheckRead(0, bloc._nbCst);
    KORMathVector pull(direction[0], direction[1], direction[2]);
    if (moving)
      pull = KORMathTransformation(GetOwnTra()).GetMatrix() * pull;
    const double length = std::sqrt(pull.GetX() * pull.GetX() + pull.GetY() * pull.GetY() + pull.GetZ() * pull.GetZ());
    // A pull direction of no length (or not finite) has no unit direction to draft along.
    if (!(length > KOREpsilon) || !std::isfinite(length))
      KORCSGRaiseImpossible();
    bloc.direction[0] = pull.GetX() / length;
    bloc.direction[1] = pull.GetY() / length;
    bloc.direction[2] = pull.GetZ() / length;
    if (bloc._JDir != 0 && IsType36Element(bloc._JDir))
      AddElementPath(bloc._JDir);
    for (int j = 0; j < neutrals.count; ++j)
    {
      const int neutral = neutrals.At(j);
      if (CSGTraceOn)
        CSGTrace.TraPrint("       KORCSGDraft::boucle sur les Neutres j=%d Jref=%d\n", j + 1, neutral);
      bloc._JNeutrals.push_back(neutral);
      if (neutral != 0 && IsType36Element(neutral))
        AddElementPath(neutral);
    }
    if (CSGTraceOn)
      CSGTrace.TraPrint("       KORCSGDraft::KORCSGDraft  nbNeutrals = %d pour Bloc = %d\n", neutrals.count, n);
    for (int k = 1; k <= bloc._nbCst; ++k)
    {
      KORCSGDraftConstraint constraint;
      KORCSGDraftList faces;
      socld3(iAddress, n, k, constraint.angle, faces.array, faces.count, code);
      DraftCheckRead(code, faces.count);
      if (!std::isfinite(constraint.angle))
        KORCSGRaiseImpossible();
      for (int f = 0; f < faces.count; ++f)
      {
        constraint._Jfaces.push_back(faces.At(f));
        AddElementPath(faces.At(f));
      }
      bloc._pcst.push_back(std::move(constraint));
    }
    _params.push_back(std::move(bloc));
  }
  _NbDraft = NumberDirections(_params);
}

KORCSGDraft::~KORCSGDraft() = default;

void KORCSGDraft::AddElementPath(int iElement)
{
  KORCSGSolid* solid = GetSolid();
  if (KORCSGIsRsur(solid, iElement))
    AddPath(new KORCSGRsur(iElement, solid, GetAddressOlv()));
  else
    AddPath(new KORCSGPath(iElement, solid, GetAddressOlv()));
}

int KORCSGDraft::NumberDirections(std::vector<KORCSGDraftBloc>& ioBlocs)
{
  int count = 0;
  for (size_t i = 0; i < ioBlocs.size(); ++i)
  {
    KORCSGDraftBloc& bloc = ioBlocs[i];
    bloc.draftNumber = -1;
    for (size_t j = 0; j < i && bloc.draftNumber < 0; ++j)
    {
      const double* other = ioBlocs[j].direction;
      if (std::fabs(other[0] - bloc.direction[0]) < KOREpsilon && std::fabs(other[1] - bloc.direction[1]) < KOREpsilon &&
          std::fabs(other[2] - bloc.direction[2]) < KOREpsilon)
        bloc.draftNumber = ioBlocs[j].draftNumber;
    }
    if (bloc.draftNumber < 0)
      bloc.draftNumber = ++count;
  }
  return count;
}

int KORCSGDraft::GetMode() const
{
  if (!IsDraftReflectLine(_type))
    return 0;
  if (_iferm == 3)
    return 1;
  return _iferm == 2 ? 2 : 0;
}

bool KORCSGDraft::LastPlane(const std::vector<int>& iElements, double oOrigin[3], double oNormal[3])
{
  bool found = false;
  for (int element : iElements)
  {
    int type = 0, subtype = 0;
    if (element == 0)
      continue;
    lectyp(element, type, subtype);
    if (type != 4)
      continue;
    if (CSGTraceOn)
      CSGTrace.TraPrint("Plane: %d - %d\n", type, subtype);
    double values[9] = {};
    int code = 0;
    ymrdes(element, 2, 9, values, code);
    if (code != 0)
      KORCSGRaiseImpossible();
    int parentMoving = 0;
    std::unique_ptr<double[]> parent(GetTraParent(parentMoving));
    std::unique_ptr<double[]> frame(KORCSGComputePlane(values, 0, parent.get(), parent && parentMoving ? 1 : 0));
    if (!frame)
      KORCSGRaiseImpossible();
    // The frame by rows: columns origin, first and second direction.
    const double first[3] = {frame[1], frame[4], frame[7]};
    const double second[3] = {frame[2], frame[5], frame[8]};
    oOrigin[0] = frame[0], oOrigin[1] = frame[3], oOrigin[2] = frame[6];
    oNormal[0] = first[1] * second[2] - first[2] * second[1];
    oNormal[1] = first[2] * second[0] - first[0] * second[2];
    oNormal[2] = first[0] * second[1] - first[1] * second[0];
    found = true;
  }
  return found;
}

KORCSGStatusTypeEnum KORCSGDraft::CheckOp()
{
  if (CSGTraceOn)
    CSGTrace.TraPrint("----> KORCSGDraft::CheckOp sur %s\n", GetId().ConvertToChar());
  KORCSGStatusTypeEnum status = 0;
  KORUnicodeString reason("");
  bool neutralProblem = false;
  if (!DraftNeutralUnderPartingAllowed())
  {
    double partingOrigin[3] = {}, partingNormal[3] = {};
    LastPlane(_Jparting, partingOrigin, partingNormal);
    for (int d = 1; d <= _NbDraft; ++d)
    {
      double neutralOrigin[3] = {}, neutralNormal[3] = {}, direction[3] = {};
      for (const KORCSGDraftBloc& bloc : _params)
        if (bloc.draftNumber == d)
        {
          std::copy(bloc.direction, bloc.direction + 3, direction);
          LastPlane(bloc._JNeutrals, neutralOrigin, neutralNormal);
        }
      if (DraftDot(neutralNormal, partingNormal) <= 0.0)
        continue;
      // The parting origin projected onto the neutral plane.
      const double offset[3] = {partingOrigin[0] - neutralOrigin[0], partingOrigin[1] - neutralOrigin[1],
                                partingOrigin[2] - neutralOrigin[2]};
      const double squared = DraftDot(neutralNormal, neutralNormal);
      const double along = DraftDot(offset, neutralNormal) / squared;
      const double projection[3] = {partingOrigin[0] - along * neutralNormal[0],
                                    partingOrigin[1] - along * neutralNormal[1],
                                    partingOrigin[2] - along * neutralNormal[2]};
      const double step[3] = {projection[0] - partingOrigin[0], projection[1] - partingOrigin[1],
                              projection[2] - partingOrigin[2]};
      if (DraftDot(step, direction) < 0.0)
      {
        status = 2;
        reason = DraftCheckText("DraftNeutral");
        neutralProblem = true;
      }
    }
  }
  if (_NbDraft >= 3)
    status = 2;
  else if (_Jparting.size() < 2)
  {
    for (const KORCSGDraftBloc& bloc : _params)
    {
      if (bloc._nbCst != 1 || bloc.implicitDir != 0)
      {
        reason = DraftCheckText(bloc._nbCst != 1 ? "MultiAngle" : "ImplicitDir");
        status = 2;
        break;
      }
    }
  }
  else
  {
    reason = DraftCheckText("MultiParting");
    status = 2;
  }
  if (status == 0)
  {
    for (int d = 1; d <= _NbDraft; ++d)
    {
      bool first = true;
      double firstAngle = 0.0;
      for (const KORCSGDraftBloc& bloc : _params)
      {
        if (bloc.draftNumber != d)
          continue;
        size_t faces = 0;
        for (const KORCSGDraftConstraint& constraint : bloc._pcst)
        {
          faces += constraint._Jfaces.size();
          if (first)
            firstAngle = constraint.angle, first = false;
          else if (std::fabs(constraint.angle - firstAngle) > KOREpsg)
          {
            reason = DraftCheckText("MultiAngle");
            status = 2;
          }
        }
        if (faces == 0)
        {
          reason = DraftCheckText("NoFaces");
          status = 2;
        }
      }
    }
    if (status == 0 && _propagation == 0)
    {
      reason = DraftCheckText("NoPropag");
      status = 2;
    }
    if (status == 0 && IsDraftReflectLine(_type) && _iferm == 2)
    {
      reason = DraftCheckText("KeepEdge");
      status = 2;
    }
  }
  if (!DraftReflectLineAllowed() && status == 0 && IsDraftReflectLine(_type) && _iferm == 3)
  {
    reason = DraftCheckText("KeepFace");
    status = 2;
  }
  KORUnicodeString text("");
  KORCSGSolid* solid = GetSolid();
  if (status == 2 && solid)
  {
    solid->AddNotYetImpl(reason);
    text = DraftCheckText("OperationNYI", {reason.ConvertToChar()});
    if (neutralProblem && CSGTraceOn)
      CSGTrace.TraPrint(" Probleme lie a la position du Neutral Element (Neutral en-dessous du Parting)\n");
  }
  SetStatus(status, text);
  if (CSGTraceOn)
    CSGTrace.TraPrint("<---- KORCSGDraft::CheckOp  Etat : %d\n", status);
  return status;
}

int KORCSGDraft::MigrePrimitive(int)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" ----> KORCSGDraft::MigrePrimitive NbDraft = %d\n", _NbDraft);
  if (_NbDraft > 2)
    return 0;
  KORCSGSolid* solid = GetSolid();
  const KORIPrtFactory_var factory = solid->GetPrtFactory();
  KORCSGExpression* operand = GetOperand();
  if (factory == nullptr || !operand)
    return 0;
  std::vector<KORISpecObject_var> partings;
  for (int parting : _Jparting)
  {
    const KORISpecObject_var feature = MigreFond(parting, operand, 0);
    if (feature == nullptr)
      return 0;
    partings.push_back(feature);
  }
  for (int d = 1; d <= _NbDraft; ++d)
  {
    KORCSGExpression* support = d == 1 ? operand : this;
    KORListValKORISpecObject_var faces;
    std::vector<double> angles;
    const double* direction = nullptr;
    for (size_t b = 0; b < _params.size(); ++b)
    {
      const KORCSGDraftBloc& bloc = _params[b];
      if (bloc.draftNumber != d)
        continue;
      direction = bloc.direction;
      if (bloc._JDir != 0 && MigreFond(bloc._JDir, support, 0) == nullptr)
        return 0;
      std::vector<KORISpecObject_var> neutrals;
      for (int neutral : bloc._JNeutrals)
      {
        KORISpecObject_var feature;
        for (size_t p = 0; p < _Jparting.size() && feature == nullptr; ++p)
          if (_Jparting[p] == neutral)
            feature = partings[p];
        if (feature == nullptr)
          feature = MigreFond(neutral, support, 0);
        if (feature == nullptr)
          return 0;
        neutrals.push_back(feature);
      }
      int blocFaces = 0;
      for (const KORCSGDraftConstraint& constraint : bloc._pcst)
      {
        for (int face : constraint._Jfaces)
        {
          const KORISpecObject_var feature = MigrePath(face, support, 1);
          if (feature == nullptr)
            continue;
          faces.Append(feature);
          ++blocFaces;
        }
        angles.push_back(constraint.angle);
      }
      if (blocFaces == 0 || angles.empty())
        return 0;
      // Kept from the earlier blocs and drafts when this bloc has no neutral.
      if (!neutrals.empty())
        _neutralFeature = neutrals.front();
      if (neutrals.size() > 1)
        _neutralPropagation = 1;
    }
    if (!direction || angles.empty())
      return 0;
    if (CSGTraceOn)
      CSGTrace.TraPrint("      KORCSGDraft::MigrePrimitive DraftAngle = %g\n", angles.front());
    KORISpecObject* made = factory->CreateDraft(faces, 1, _neutralFeature, _neutralPropagation,
                                                partings.empty() ? KORISpecObject_var() : partings.front(), direction,
                                                nullptr, GetMode(), angles.front(), 0);
    const KORISpecObject_var draft(made);
    if (!made)
      KORCSGRaiseImpossible();
    made->Release();
    PutResult(draft);
    ProcCompAnalysis(draft, GetAddressOlv(), solid->GetModel(), 0);
  }
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---- KORCSGDraft::MigrePrimitive  OK\n");
  solid->Increment();
  return 1;
}

KORUnicodeString KORCSGDraft::BuildEtiquette(int iItysur, int iNumsur)
{
  const KORISpecObject_var result = GetResult();
  if (result == nullptr)
    KORCSGRaiseImpossible();
  const KORListValKORUnicodeString supports = BuildEtiquetteUnary(iItysur, iNumsur);
  KORUnicodeString label("");
  if (supports.Size() == 0)
    return label;
  if (supports.Size() != 1)
    KORCSGRaiseImpossible();
  KORBuildDraftEtiquette(result, iNumsur, supports[1], label);
  return label;
}
