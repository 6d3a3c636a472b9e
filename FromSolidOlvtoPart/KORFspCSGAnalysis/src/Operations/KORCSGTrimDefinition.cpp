#include "KORCSGTrimDefinition.h"

#include "KORCSGError.h"
#include "KORCSGPath.h"
#include "KORCSGRsur.h"
#include "KORCSGServices.h"
#include "KORCSGTrace.h"
#include "Services/KORCSGLegacyBlocks.h"

#include <cstdint>

namespace
{
// The integer data of a trim element: the block count at byte 16, the 16-byte block headers from
// byte 24 on (their code, then their face count).
constexpr int KORCSGTrimDataKind = 14;
constexpr long long KORCSGTrimCountOffset = 16;
constexpr long long KORCSGTrimHeadersOffset = 24;
constexpr long long KORCSGTrimHeaderLength = 16;
} // namespace

KORCSGTrimDefinition::~KORCSGTrimDefinition()
{
  for (auto path = _paths.rbegin(); path != _paths.rend(); ++path)
    (*path)->Release();
}

void KORCSGTrimDefinition::Read(KORCSGSolid* iSolid, int iTrimElement)
{
  _trimElement = iTrimElement;
  if (!iSolid)
    KORCSGRaiseImpossible();
  const KORCSGLegacyBlock data = KORCSGLocateBlock(iTrimElement, KORCSGTrimDataKind);
  if (!data)
    KORCSGRaiseImpossible();
  // The count and every header are read within the data's length, before anything is made.
  const int32_t count = data.Read<int32_t>(KORCSGTrimCountOffset);
  if (count < 0 || count > (data.GetByteLength() - KORCSGTrimHeadersOffset) / KORCSGTrimHeaderLength)
    KORCSGRaiseImpossible();
  int parents = 0, code = 0;
  lecnpa(iTrimElement, parents, code);
  if (code != 0)
    KORCSGRaiseImpossible();
  if (CSGTraceOn)
    CSGTrace.TraPrint(" KORCSGTrimDefinition::Read _NbBloc = %d\n", count);
  _NbBloc = count;
  _Params.assign(static_cast<size_t>(count), KORCSGTrimBlock());
  long long running = 0;
  for (int block = 0; block < count; ++block)
  {
    const long long header = KORCSGTrimHeadersOffset + KORCSGTrimHeaderLength * block;
    KORCSGTrimBlock& params = _Params[static_cast<size_t>(block)];
    params.Code = data.Read<int32_t>(header);
    const int32_t faces = data.Read<int32_t>(header + 4);
    // A face count names parents of the trim element that follow those of the earlier blocks.
    if (faces < 0 || running + faces > parents)
      KORCSGRaiseImpossible();
    if (CSGTraceOn)
      CSGTrace.TraPrint(" KORCSGTrimDefinition::Read block %d Code %d NbElem %d\n", block + 1, params.Code, faces);
    for (int j = 1; j <= faces; ++j)
    {
      int address = 0;
      lecpa2(iTrimElement, static_cast<int>(running + j), address, code);
      if (code != 0)
        KORCSGRaiseImpossible();
      params._PathList.Append(address);
      KORCSGPath* path = KORCSGIsRsur(iSolid, address) ? new KORCSGRsur(address, iSolid, iTrimElement)
                                                       : new KORCSGPath(address, iSolid, iTrimElement);
      AddPath(path);
    }
    running += faces;
  }
}

void KORCSGTrimDefinition::AddPath(KORCSGPath* iPath)
{
  if (iPath)
    _paths.push_back(iPath);
}

KORCSGPath* KORCSGTrimDefinition::FindPath(int iAddress) const
{
  for (KORCSGPath* path : _paths)
    if (path->GetAddressOlv() == iAddress)
      return path;
  return nullptr;
}
