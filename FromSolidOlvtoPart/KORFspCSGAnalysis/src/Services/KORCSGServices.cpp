#include "KORCSGServices.h"

#include "KORCSGError.h"
#include "Services/KORCSGLegacyBlocks.h"
#include "KORCSGMigrationFrame.h"
#include "KORCSGSolid.h"
#include "KORCSGTrace.h"
#include "KORMathTransformation.h"
#include "KOROlvConversionServices.h"
#include "KOROlvRoutines.h"

#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr int KORCSGFacePath = -5;
constexpr int KORCSGRollingSurfacePath = -6;
constexpr int KORCSGRollingEdgePath = -249;
constexpr int KORCSGPathRecordBlock = 190;

void KORCSGServicesMakeCurrent(KORCSGSolid* iSolid)
{
  if (!iSolid)
    return;
  int model = iSolid->GetModel();
  SetCurrentModelOnNuv(&model);
}

void KORCSGServicesCheck(int iCode)
{
  if (iCode != 0)
    KORCSGRaiseImpossible();
}

void KORCSGServicesCheckFinite(const double* iValues, int iCount)
{
  if (!iValues)
    KORCSGRaiseImpossible();
  for (int i = 0; i < iCount; ++i)
    if (!std::isfinite(iValues[i]))
      KORCSGRaiseImpossible();
}

// A work array of the legacy model, given back when it goes out of scope.
struct KORCSGWorkArray
{
  void* array = nullptr;
  KORCSGWorkArray() = default;
  KORCSGWorkArray(const KORCSGWorkArray&) = delete;
  KORCSGWorkArray& operator=(const KORCSGWorkArray&) = delete;
  ~KORCSGWorkArray() { detes(array); }
  const int32_t* Integers() const { return static_cast<const int32_t*>(array); }
};

// Face references read from iCount triples of a work array.
std::unique_ptr<InfoPath[]> KORCSGReadReferences(const KORCSGWorkArray& iArray, int iCount)
{
  if (iCount < 0 || (iCount > 0 && !iArray.array))
    KORCSGRaiseImpossible();
  if (iCount == 0)
    return nullptr;
  std::unique_ptr<InfoPath[]> references(new InfoPath[static_cast<size_t>(iCount)]);
  const int32_t* values = iArray.Integers();
  for (int i = 0; i < iCount; ++i)
    references[static_cast<size_t>(i)] = {values[3 * i], values[3 * i + 1], values[3 * i + 2]};
  return references;
}

int KORCSGPathType(KORCSGSolid* iSolid, int iElement)
{
  if (iElement == 0)
    return 0;
  KORCSGServicesMakeCurrent(iSolid);
  int type = 0, subtype = 0;
  lectyp(iElement, type, subtype);
  if (type != 36)
    return 0;
  const KORCSGLegacyBlock block = KORCSGLocateBlock(iElement, KORCSGPathRecordBlock);
  return block ? block.Read<int32_t>(4) : 0;
}
} // namespace

double* KORCSGComposer2Tras(const double* iFirst, int iFirstMoving, const double* iSecond, int iSecondMoving,
                            int& oMoving)
{
  if (iFirstMoving)
    KORCSGServicesCheckFinite(iFirst, 12);
  if (iSecondMoving)
    KORCSGServicesCheckFinite(iSecond, 12);
  auto composed = std::make_unique<double[]>(12);
  if (!iFirstMoving && !iSecondMoving)
  {
    // Read by no caller; the identity keeps the array meaningful.
    KORMathTransformation().GetCoef(composed.get());
    oMoving = 0;
    return composed.release();
  }
  if (!iFirstMoving || !iSecondMoving)
  {
    const double* moving = iFirstMoving ? iFirst : iSecond;
    std::copy(moving, moving + 12, composed.get());
    oMoving = iFirstMoving ? iFirstMoving : iSecondMoving;
    return composed.release();
  }
  const KORMathTransformation product = KORMathTransformation(iFirst) * KORMathTransformation(iSecond);
  product.GetCoef(composed.get());
  oMoving = product.IsIdentity() ? 0 : iFirstMoving;
  return composed.release();
}

double* KORCSGReadPrimitive(KORCSGSolid* iSolid, int iElement, int* oCount, int* oOther)
{
  return KORCSGMigrationFrame("double* KORCSGReadPrimitive", [&] {
    KORCSGServicesMakeCurrent(iSolid);
    auto block = std::make_unique<double[]>(4);
    int count = 0, other = 0, unused = 0, code = 0;
    soclp1(iElement, count, other, block.get(), unused, code);
    KORCSGServicesCheck(code);
    if (oCount)
      *oCount = count;
    if (oOther)
      *oOther = other;
    return block.release();
  });
}

double* KORCSGComputePlane(const double* iData, int iFromParameters, const double* iTransformation, int iTransform)
{
  return KORCSGMigrationFrame("double* KORCSGComputePlane", [&] {
    KORCSGServicesCheckFinite(iData, iFromParameters ? 4 : 9);
    auto frame = std::make_unique<double[]>(9);
    int code = 0;
    if (iFromParameters)
    {
      eparmp(iData, frame.get(), code);
      KORCSGServicesCheck(code);
    }
    else
      std::copy(iData, iData + 9, frame.get());
    if (iTransform)
    {
      KORCSGServicesCheckFinite(iTransformation, 12);
      trpl(iTransformation, frame.get(), code);
      KORCSGServicesCheck(code);
    }
    KORCSGServicesCheckFinite(frame.get(), 9);
    return frame.release();
  });
}

InfoPath KORCSGGetInfoFsur(KORCSGSolid* iSolid, int iPathElement)
{
  return KORCSGMigrationFrame("InfoPath KORCSGGetInfoFsur", [&] {
    KORCSGServicesMakeCurrent(iSolid);
    int type = 0, count = 0, code = 0;
    KORCSGWorkArray references, work;
    solep0(iPathElement, type, count, references.array, work.array, code);
    KORCSGServicesCheck(code);
    const std::unique_ptr<InfoPath[]> supports = KORCSGReadReferences(references, count);
    if (type == KORCSGFacePath && supports)
      return supports[0];
    if (CSGTraceOn)
      CSGTrace.TraPrint("KORCSGGetInfoFsur Illegal Element ( not a Fsur) %d\n", iPathElement);
    return InfoPath();
  });
}

int KORCSGGetFcFromChemin(KORCSGSolid* iSolid, int iPathStack)
{
  return KORCSGMigrationFrame("int KORCSGGetFcFromChemin", [&] {
    if (iPathStack == 0)
      return 0;
    KORCSGServicesMakeCurrent(iSolid);
    int size = 0, code = 0;
    infpil(iPathStack, size, code);
    KORCSGServicesCheck(code);
    int item = 0;
    for (int rank = 1; rank <= size; ++rank)
    {
      lecpil(iPathStack, rank, item, code);
      KORCSGServicesCheck(code);
      int type = 0, subtype = 0;
      lectyp(item, type, subtype);
      if (type == 255)
        return item;
    }
    return item;
  });
}

int KORCSGGetItysurFromCle(int iKeyStack, int* oNumsur)
{
  return KORCSGMigrationFrame("int KORCSGGetItysurFromCle", [&] {
    if (oNumsur)
      *oNumsur = 0;
    if (iKeyStack == 0)
      return 0;
    int size = 0, code = 0;
    infpil(iKeyStack, size, code);
    KORCSGServicesCheck(code);
    if (size != 2)
      KORCSGRaiseImpossible();
    int itysur = 0, numsur = 0;
    lecpil(iKeyStack, 1, itysur, code);
    KORCSGServicesCheck(code);
    lecpil(iKeyStack, 2, numsur, code);
    KORCSGServicesCheck(code);
    if (oNumsur)
      *oNumsur = numsur;
    return itysur;
  });
}

namespace
{
// The face references of the items (path stack, not read, key stack, side code) of a rolling path,
// split by their side code: side 2 to the second list.
void KORCSGReadItems(KORCSGSolid* iSolid, const KORCSGWorkArray& iItems, int iCount, bool iSplit,
                     std::vector<InfoPath>& oFirst, std::vector<InfoPath>& oSecond)
{
  if (iCount < 0 || (iCount > 0 && !iItems.array))
    KORCSGRaiseImpossible();
  const int32_t* values = iItems.Integers();
  for (int i = 0; i < iCount; ++i)
  {
    const int32_t* item = values + 4 * i;
    InfoPath face;
    face.Jfc = KORCSGGetFcFromChemin(iSolid, item[0]);
    int numsur = 0;
    face.itysur = KORCSGGetItysurFromCle(item[2], &numsur);
    face.numsur = numsur;
    int code = 0;
    for (const int stack : {item[0], item[2]})
      if (stack != 0)
        finpil(stack, code);
    (iSplit && item[3] == 2 ? oSecond : oFirst).push_back(face);
  }
}

void KORCSGHandOut(const std::vector<InfoPath>& iFaces, int* oCount, InfoPath** oFaces)
{
  if (oCount)
    *oCount = static_cast<int>(iFaces.size());
  if (!oFaces)
    return;
  *oFaces = nullptr;
  if (iFaces.empty())
    return;
  *oFaces = new InfoPath[iFaces.size()];
  std::copy(iFaces.begin(), iFaces.end(), *oFaces);
}
} // namespace

int KORCSGGetPathInfo(KORCSGSolid* iSolid, int, int iPathElement, int* oType, int* oNbSupports,
                      InfoPath** oSupports, int* oNbStartLimits, InfoPath** oStartLimits, int* oNbEndLimits,
                      InfoPath** oEndLimits, int* oNbAdjacent1, InfoPath** oAdjacent1, int* oNbAdjacent2,
                      InfoPath** oAdjacent2)
{
  return KORCSGMigrationFrame("int KORCSGGetPathInfo", [&] {
    for (int* count : {oType, oNbSupports, oNbStartLimits, oNbEndLimits, oNbAdjacent1, oNbAdjacent2})
      if (count)
        *count = 0;
    for (InfoPath** faces : {oSupports, oStartLimits, oEndLimits, oAdjacent1, oAdjacent2})
      if (faces)
        *faces = nullptr;
    KORCSGServicesMakeCurrent(iSolid);
    int type = 0, count = 0, code = 0;
    std::vector<InfoPath> supports, startLimits, endLimits, adjacent1, adjacent2;
    {
      KORCSGWorkArray references, work;
      solep0(iPathElement, type, count, references.array, work.array, code);
      KORCSGServicesCheck(code);
      const std::unique_ptr<InfoPath[]> read = KORCSGReadReferences(references, count);
      supports.assign(read.get(), read.get() + count);
    }
    if (type == KORCSGRollingSurfacePath || type == KORCSGRollingEdgePath)
    {
      int first = 0, second = 0;
      solepa(iPathElement, 1, first, second, code);
      KORCSGServicesCheck(code);
      KORCSGWorkArray limits, adjacent;
      int limitCount = 0, adjacentCount = 0;
      if (type == KORCSGRollingEdgePath)
        sorsr1(first, second, limitCount, limits.array, adjacentCount, adjacent.array, code);
      else
        sorsrs(first, second, limitCount, limits.array, code);
      int freed = 0;
      finpil(first, freed);
      finpil(second, freed);
      KORCSGServicesCheck(code);
      const bool edge = type == KORCSGRollingEdgePath;
      KORCSGReadItems(iSolid, limits, limitCount, edge, startLimits, endLimits);
      if (edge)
        KORCSGReadItems(iSolid, adjacent, adjacentCount, true, adjacent1, adjacent2);
    }
    if (oType)
      *oType = type;
    KORCSGHandOut(supports, oNbSupports, oSupports);
    KORCSGHandOut(startLimits, oNbStartLimits, oStartLimits);
    KORCSGHandOut(endLimits, oNbEndLimits, oEndLimits);
    KORCSGHandOut(adjacent1, oNbAdjacent1, oAdjacent1);
    KORCSGHandOut(adjacent2, oNbAdjacent2, oAdjacent2);
    return 1;
  });
}

int KORCSGIsRedge(KORCSGSolid* iSolid, int iElement)
{
  return KORCSGMigrationFrame("int KORCSGIsRedge",
                           [&] { return KORCSGPathType(iSolid, iElement) == KORCSGRollingEdgePath ? 1 : 0; });
}

int KORCSGIsRsur(KORCSGSolid* iSolid, int iElement)
{
  return KORCSGMigrationFrame("int KORCSGIsRsur",
                           [&] { return KORCSGPathType(iSolid, iElement) == KORCSGRollingSurfacePath ? 1 : 0; });
}

int KORCSGGetJrel(KORCSGSolid* iSolid, int iNodeElement, int iItysur, int iNumsur)
{
  return KORCSGMigrationFrame("int KORCSGGetJrel", [&] {
    KORCSGServicesMakeCurrent(iSolid);
    int relative = 0, code = 0;
    soljrf(iNodeElement, iItysur, iNumsur, relative, code);
    KORCSGServicesCheck(code);
    return relative + 2;
  });
}

int KORCSGGetNoFace(KORCSGSolid* iSolid, int iElement, int iFace)
{
  return KORCSGMigrationFrame("int KORCSGGetNoFace", [&] {
    KORCSGServicesMakeCurrent(iSolid);
    int first = 0, count = 0, code = 0;
    sofrlh(iElement, first, count, code);
    KORCSGServicesCheck(code);
    if (first < 0 || count < 0)
      KORCSGRaiseImpossible();
    if (count == 0)
      return 0;
    const KORCSGLegacyBlock block = KORCSGLocateBlock(iElement, 2);
    if (!block)
      KORCSGRaiseImpossible();
    // A record holds its length, face number and value within its 24 first bytes.
    long long at = 40 + 24LL * first;
    for (int record = 0; record < count; ++record)
    {
      const int16_t words = block.Read<int16_t>(at);
      if (words < 3)
        KORCSGRaiseImpossible();
      const int16_t face = block.Read<int16_t>(at + 10);
      const int32_t value = block.Read<int32_t>(at + 16);
      if (face == iFace)
        return static_cast<int>(value);
      at += 8LL * words;
    }
    return 0;
  });
}

int KORCSGGetSupport224(KORCSGSolid* iSolid, int iElement, int iKey)
{
  return KORCSGMigrationFrame("int KORCSGGetSupport224", [&] {
    KORCSGServicesMakeCurrent(iSolid);
    int type = 0, subtype = 0;
    lectyp(iElement, type, subtype);
    if (type != 255 || subtype != 36)
      return 0;
    const KORCSGLegacyBlock block = KORCSGLocateBlock(iElement, 224);
    if (!block)
      return 0;
    const int16_t count = block.Read<int16_t>(6);
    if (count < 0)
      KORCSGRaiseImpossible();
    // Every entry announced lies within the block, whichever one answers.
    if (24 + 6LL * count > block.GetByteLength())
      KORCSGRaiseImpossible();
    for (int entry = 0; entry < count; ++entry)
    {
      const long long at = 24 + 6LL * entry;
      if (block.Read<int16_t>(at) == 4 && block.Read<int16_t>(at + 2) == iKey)
        return static_cast<int>(block.Read<int16_t>(at + 4));
    }
    return 0;
  });
}
