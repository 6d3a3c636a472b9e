#include "KORCSGThickness.h"

#include "KORCSGError.h"
#include "KORCSGPath.h"
#include "KORCSGRsur.h"
#include "KORCSGServices.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORError.h"
#include "KORIPrtFactory.h"
#include "KORListValKORISpecObject_var.h"
#include "KORMathConstants.h"
#include "KORMfLabelBuilders.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"
#include "KORProcCompServices.h"

#include <cmath>

KORImplementClass(KORCSGThickness, DataExtension, KORCSGUnaryOperation, FromSolidOlvtoPart)

namespace
{
// A work array of the legacy memory, given back however the reading ends.
struct KORCSGThicknessWork
{
  void* array = nullptr;
  KORCSGThicknessWork() = default;
  KORCSGThicknessWork(const KORCSGThicknessWork&) = delete;
  KORCSGThicknessWork& operator=(const KORCSGThicknessWork&) = delete;
  ~KORCSGThicknessWork() { detes(array); }
};

// The faces of a legacy stack, in order; the stack is given back to the legacy model.
KORRawCollint KORCSGThicknessFaces(int iStack)
{
  int size = 0, code = 0;
  infpil(iStack, size, code);
  if (code || size < 0)
    KORCSGRaiseImpossible();
  KORRawCollint faces;
  for (int rank = 1; rank <= size; ++rank)
  {
    int face = 0;
    lecpil(iStack, rank, face, code);
    if (code)
      KORCSGRaiseImpossible();
    faces.Append(face);
  }
  finpil(iStack, code);
  return faces;
}

KORISpecObject_var KORCSGThicknessHeld(KORISpecObject* iMade)
{
  KORISpecObject_var held(iMade);
  if (iMade)
    iMade->Release();
  return held;
}
} // namespace

KORCSGThickness::KORCSGThickness(int iAddress, KORCSGSolid* iSolid) : KORCSGUnaryOperation(iAddress, iSolid)
{
  if (CSGTraceOn)
    CSGTrace.TraPrint(" <---> KORCSGThickness::KORCSGThickness %d\n", iAddress);
  ReadBlocks(iAddress);
}

KORCSGThickness::~KORCSGThickness() = default;

void KORCSGThickness::ReadBlocks(int iAddress)
{
  KORCSGSolid* solid = GetSolid();
  int model = solid->GetModel();
  SetCurrentModelOnNuv(&model);
  int count = 0, code = 0;
  socle1(iAddress, count, code);
  if (code || count < 0)
    KORCSGRaiseImpossible();
  // The blocks read must be the ones announced: a count the data does not hold is refused before
  // anything is sized by it.
  int read = 0;
  KORCSGThicknessWork values, stacks;
  soclep(iAddress, read, values.array, stacks.array, code);
  if (code || read != count || (count > 0 && (!values.array || !stacks.array)))
    KORCSGRaiseImpossible();
  const auto* value = static_cast<const double*>(values.array);
  const auto* stack = static_cast<const int32_t*>(stacks.array);
  std::vector<Block> blocks(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i)
  {
    Block& block = blocks[static_cast<size_t>(i)];
    block.value = value[i];
    if (!std::isfinite(block.value))
      KORCSGRaiseImpossible();
    if (std::fabs(value[0] - block.value) > KORSqrtEpsg)
      _differentValues = 1;
    block.faces = KORCSGThicknessFaces(stack[i]);
  }
  for (const Block& block : blocks)
    for (int rank = 1; rank <= block.faces.Size(); ++rank)
    {
      const int face = block.faces[rank];
      if (KORCSGIsRsur(solid, face))
        AddPath(new KORCSGRsur(face, solid, iAddress));
      else
        AddPath(new KORCSGPath(face, solid, iAddress));
    }
  _blocks = std::move(blocks);
}

int KORCSGThickness::MigrePrimitive(int)
{
  KORCSGSolid* solid = GetSolid();
  int result = 1;
  KORISpecObject_var last;
  try
  {
    const KORIPrtFactory_var factory = solid->GetPrtFactory();
    if (factory == nullptr)
      KORCSGRaiseImpossible();
    KORListValKORISpecObject_var all;
    for (size_t i = 0; i < _blocks.size(); ++i)
    {
      if (CSGTraceOn)
        CSGTrace.TraPrint(i == 0 ? "Migration du 1er Thickness\n" : "Migration d'un autre Thickness\n");
      const Block& block = _blocks[i];
      KORListValKORISpecObject_var own;
      KORListValKORISpecObject_var& faces = _differentValues ? own : all;
      // Later blocks select their faces on the feature the earlier blocks made.
      KORCSGExpression* support = i == 0 ? GetOperand() : this;
      for (int rank = 1; rank <= block.faces.Size(); ++rank)
      {
        const KORISpecObject_var face = MigrePath(block.faces[rank], support, 1);
        if (face != nullptr)
          faces.Append(face);
      }
      if (!_differentValues)
        continue;
      const KORISpecObject_var made =
        own.Size() > 0 ? KORCSGThicknessHeld(factory->CreateThickness(&own, block.value)) : KORISpecObject_var();
      if (made == nullptr)
        result = 0;
      else
      {
        PutResult(made);
        last = made;
      }
    }
    if (!_differentValues)
    {
      const KORISpecObject_var made = all.Size() > 0 && !_blocks.empty()
                                        ? KORCSGThicknessHeld(factory->CreateThickness(&all, _blocks.back().value))
                                        : KORISpecObject_var();
      if (made == nullptr)
        result = 0;
      else
      {
        PutResult(made);
        last = made;
      }
    }
  }
  catch (const KORError& error)
  {
    if (CSGTraceOn)
      CSGTrace.TraPrint(" Error into KORCSGThickness::MigrePrimitive: %s\n", error.GetNLSMessage().c_str());
    result = 0;
  }
  ProcCompAnalysis(last, GetAddressOlv(), solid->GetModel(), 0);
  solid->Increment();
  return result;
}

KORUnicodeString KORCSGThickness::BuildEtiquette(int iItysur, int iNumsur)
{
  const KORISpecObject_var result = GetResult();
  if (result == nullptr)
    KORCSGRaiseImpossible();
  const KORListValKORUnicodeString below = BuildEtiquetteUnary(iItysur, iNumsur);
  if (below.Size() == 0)
    return KORUnicodeString("");
  if (below.Size() > 1)
    KORCSGRaiseImpossible();
  KORUnicodeString label;
  KORBuildThicknessEtiquette(result, iNumsur, below[1], label);
  return label;
}
