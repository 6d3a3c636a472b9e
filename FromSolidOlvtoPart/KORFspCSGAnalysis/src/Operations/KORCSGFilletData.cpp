#include "Operations/KORCSGFilletData.h"

#include "KORMathConstants.h"

#include <cmath>
#include <cstdint>

namespace
{
// A count read from the data: never negative.
int KORCSGFilletCount(const KORCSGLegacyBlock& iComponent, long long iOffset)
{
  const int count = iComponent.Read<int16_t>(iOffset);
  if (count < 0)
    KORCSGRaiseImpossible();
  return count;
}

// The paths of the constraint types 4, 6, 7 and 8: a count, then the signed references; the constant
// fillets (4, 6) carry their radius after the references.
void KORCSGFilletReadEdgeList(const KORCSGLegacyBlock& iComponent, long long iBase,
                              KORCSGFilletData::Constraint& ioConstraint)
{
  const int count = KORCSGFilletCount(iComponent, iBase + 4);
  for (int k = 0; k < count; ++k)
    ioConstraint.references.push_back(iComponent.Read<int32_t>(iBase + 8 + 4LL * k));
  if (ioConstraint.type == 4 || ioConstraint.type == 6)
    ioConstraint.radii.push_back(iComponent.Read<double>(iBase + 24 + 8LL * ((count - 1) / 2)));
}

// The variable fillets (5, 9): one path, then (radius, parameter) pairs every iStep bytes.
void KORCSGFilletReadLaw(const KORCSGLegacyBlock& iComponent, long long iBase, long long iStep,
                         KORCSGFilletData::Constraint& ioConstraint)
{
  ioConstraint.references.push_back(iComponent.Read<int32_t>(iBase + 8));
  const int count = KORCSGFilletCount(iComponent, iBase + 18);
  for (int k = 0; k < count; ++k)
  {
    ioConstraint.radii.push_back(iComponent.Read<double>(iBase + 24 + iStep * k));
    ioConstraint.lambdas.push_back(iComponent.Read<double>(iBase + 32 + iStep * k));
  }
  ioConstraint.variation = ioConstraint.type == 9 ? iComponent.Read<int32_t>(iBase + 40) : 0;
}

void KORCSGFilletReadConstraint(const KORCSGLegacyBlock& iComponent, long long iBase,
                                KORCSGFilletData::Constraint& ioConstraint)
{
  switch (ioConstraint.type)
  {
  case 1:
    ioConstraint.radii.push_back(iComponent.Read<double>(iBase + 8));
    ioConstraint.references.push_back(iComponent.Read<int32_t>(iBase + 24));
    ioConstraint.references.push_back(iComponent.Read<int32_t>(iBase + 28));
    return;
  case 4:
  case 6:
  case 7:
  case 8:
    KORCSGFilletReadEdgeList(iComponent, iBase, ioConstraint);
    return;
  case 5:
    KORCSGFilletReadLaw(iComponent, iBase, 16, ioConstraint);
    return;
  case 9:
    KORCSGFilletReadLaw(iComponent, iBase, 32, ioConstraint);
    return;
  default:
    return;
  }
}
} // namespace

KORCSGFilletData KORCSGFilletData::Read(const KORCSGLegacyBlock& iComponent)
{
  if (!iComponent)
    KORCSGRaiseImpossible();
  KORCSGFilletData data;
  data.nbBloc = iComponent.Read<int32_t>(20);
  if (data.nbBloc < 0)
    KORCSGRaiseImpossible();
  const long long end = iComponent.GetByteLength();
  double firstRadius = 0.0;
  bool hasFirstRadius = false;
  long long block = 24;
  for (int b = 1; b <= data.nbBloc; ++b)
  {
    const int words = iComponent.Read<int16_t>(block);
    const int count = KORCSGFilletCount(iComponent, block + 2);
    const int propagation = iComponent.Read<uint8_t>(block + 7) != 0 ? 1 : 0;
    // A block of length 0 would be read again and again; one past the end is not there.
    if (words <= 0 || block + 8LL * words > end)
      KORCSGRaiseImpossible();
    const long long blockEnd = block + 8LL * words;
    data.nbCstBloc.push_back(count);
    data.totalCst += count;
    long long at = block + 8;
    for (int c = 1; c <= count; ++c)
    {
      const int length = iComponent.Read<int16_t>(at);
      // A constraint lies within its block.
      if (length <= 0 || at + 8LL * length > blockEnd)
        KORCSGRaiseImpossible();
      // Its fields are read within its own record, never in the one after it.
      KORCSGLegacyBlock record;
      record.values = iComponent.values + at / 8;
      record.length = length;
      Constraint constraint;
      constraint.block = b;
      constraint.propagation = propagation;
      constraint.type = record.Read<int16_t>(2);
      KORCSGFilletReadConstraint(record, 0, constraint);
      data.tritangent |= constraint.type == 8;
      data.keepEdge |= constraint.type == 7;
      data.isAVariable |= constraint.type == 5 || constraint.type == 9;
      if (constraint.type != 1)
        data.isAFR2 = 0;
      if (!data.tritangent && !data.keepEdge && !data.isAVariable && !constraint.radii.empty())
      {
        if (data.constraints.empty())
        {
          firstRadius = constraint.radii.front();
          hasFirstRadius = true;
        }
        else if (hasFirstRadius && std::fabs(constraint.radii.front() - firstRadius) > KORSqrtEpsg)
          data.multiRadiusFillet = 1;
      }
      data.constraints.push_back(std::move(constraint));
      at += 8LL * length;
    }
    block = blockEnd;
  }
  return data;
}

KORCSGFilletData::Verdict KORCSGFilletData::Check() const
{
  if (nbBloc == 0)
    return {2, "OperationStatusAF"};
  if (nbBloc > 1 && !keepEdge)
    for (const Constraint& constraint : constraints)
      if (constraint.type != 1 && constraint.type != 4)
        return {2, "MultiRuban"};
  size_t edges = 0, kept = 0, radii = 0;
  for (const Constraint& constraint : constraints)
  {
    (constraint.type == 7 ? kept : edges) += constraint.references.size();
    radii += constraint.radii.size();
  }
  Verdict verdict;
  if (edges == 0)
    verdict = {2, "NoEdge"};
  else if (radii == 0 && !tritangent)
    verdict = {2, "NoRadius"};
  else if (keepEdge && kept == 0)
    verdict = {2, "NoRollingEdgeFil"};
  // Fillets keeping edges are never migrated.
  if (kept > 0)
    verdict = {2, "NoRollingEdge"};
  return verdict;
}

int KORCSGFilletData::CreationType(int iEdges, int iKept) const
{
  if (multiRadiusFillet || isAVariable)
    return 5;
  if (constraints.empty() || iEdges <= 0)
    return 0;
  std::vector<double> radii;
  for (const Constraint& constraint : constraints)
    radii.insert(radii.end(), constraint.radii.begin(), constraint.radii.end());
  if (radii.empty() && !tritangent)
    return 0;
  if (keepEdge && iKept <= 0)
    return 0;
  const int type = iKept > 0 ? 7 : constraints.back().type;
  switch (type)
  {
  case 1:
  case 4:
    if (radii.empty())
      return 0;
    for (double radius : radii)
      if (std::fabs(radius - radii.front()) > KORSqrtEpsg)
        return 0;
    return type;
  case 6:
    return iEdges >= 2 && !radii.empty() ? type : 0;
  case 7:
    return radii.empty() ? 0 : type;
  case 8:
    return iEdges >= 3 ? type : 0;
  default:
    return 0;
  }
}
