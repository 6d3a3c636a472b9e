#include "KORWriteZvr.h"

#include "KORRep.h"

#include <cstdio>
#include <fstream>
#include <vector>

namespace
{
int KORZvrBitOf(KORRep::Kind iKind)
{
  switch (iKind)
  {
  case KORRep::Kind::Points:
    return KORZvrPoints;
  case KORRep::Kind::Polyline:
    return KORZvrPolylines;
  case KORRep::Kind::Triangles:
    return KORZvrTriangles;
  }
  return 0;
}

char KORZvrLetterOf(KORRep::Kind iKind)
{
  return iKind == KORRep::Kind::Points ? 'P' : iKind == KORRep::Kind::Polyline ? 'L' : 'T';
}

// Depth first without recursion: a deep tree of representations cannot exhaust the stack.
long KORZvrWritePrimitives(std::ostream& ioFile, const KORRep& iRep, int iContents)
{
  long written = 0;
  std::vector<const KORRep*> pending{&iRep};
  while (!pending.empty())
  {
    const KORRep* rep = pending.back();
    pending.pop_back();
    for (const KORRep::Primitive& primitive : rep->GetPrimitives())
    {
      if (!(KORZvrBitOf(primitive.kind) & iContents))
        continue;
      const size_t points = primitive.coordinates.size() / 3;
      ioFile << KORZvrLetterOf(primitive.kind) << ' ' << points << ' ' << primitive.colour[0] << ' '
             << primitive.colour[1] << ' ' << primitive.colour[2] << '\n';
      for (size_t i = 0; i < points; ++i)
        ioFile << primitive.coordinates[3 * i] << ' ' << primitive.coordinates[3 * i + 1] << ' '
               << primitive.coordinates[3 * i + 2] << '\n';
      ++written;
    }
    const auto& children = rep->GetChildren();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
      pending.push_back(child->get());
  }
  return written;
}
} // namespace

int KORWriteZvr(const KORRep* iRep, const char* iPath, int iContents)
{
  if (!iRep || !iPath || !*iPath)
    return 1;
  std::ofstream file(iPath, std::ios::binary | std::ios::trunc);
  if (!file)
    return 2;
  file.precision(17);
  file << "ZVR 1\n";
  const long written = KORZvrWritePrimitives(file, *iRep, iContents);
  file << "END " << written << '\n';
  file.close();
  if (!file)
  {
    std::remove(iPath);
    return 3;
  }
  return 0;
}
