#ifndef KORPrintScene_h
#define KORPrintScene_h

#include <cstdint>
#include <vector>

class KORRep;

// What the renderer draws, gathered from a representation tree: float positions (x, y, z each) with one
// RGB colour per position, for triangles (three positions each), line segments (two each) and points.
// Kept by the caller and filled again for each image, so that its arrays grow once.
struct KORPrintScene
{
  std::vector<float> trianglePositions;
  std::vector<uint8_t> triangleColours;
  std::vector<float> linePositions;
  std::vector<uint8_t> lineColours;
  std::vector<float> pointPositions;
  std::vector<uint8_t> pointColours;

  void Clear();
  bool Empty() const { return trianglePositions.empty() && linePositions.empty() && pointPositions.empty(); }
  // Gathers iRep and the representations below it (each once along a branch, so that a bag holding one
  // of its ancestors ends): the representations' own primitives, then their graphic primitives, 3D ones
  // when iPlanar is false, 2D ones (at z = 0) when it is true. Positions not finite are left out with
  // the primitive piece they belong to.
  void Gather(const KORRep& iRep, bool iPlanar);

  // Scratch arrays of the gathering.
  std::vector<float> scratchPoints;
  std::vector<int> scratchCounts;
  std::vector<const KORRep*> scratchPath;
  std::vector<const KORRep*> scratchChildren;
};

#endif
