#ifndef KORCSGShellData_h
#define KORCSGShellData_h

#include <string>
#include <vector>

// What a legacy shell keeps of its data: the two thicknesses in increasing order, the faces it removes,
// its face count and the constraints it carries (which no shell feature can take).
struct KORCSGShellData
{
  double thickness1 = 0.0; // the smaller offset
  double thickness2 = 0.0; // the larger offset
  std::vector<int> removedFaces;
  int faceCount = 0;
  int constraints = 0;

  // From the legacy offsets in any order.
  static KORCSGShellData Make(double iOffset1, double iOffset2, std::vector<int> iRemovedFaces, int iFaceCount,
                              int iConstraints);

  // Status 0, or 2 with the catalog key: a shell with constraints cannot be converted.
  struct Verdict
  {
    int status = 0;
    std::string key;
  };
  Verdict Check() const;

  // The inner and outer thicknesses of the shell feature for a polarity (1 added, -1 removed material).
  double InnerThickness(int iPolarity) const { return -(thickness1 * iPolarity); }
  double OuterThickness(int iPolarity) const { return thickness2 * iPolarity; }

  // Which side of the shell face iNumsur lies: 0 none (no face or none removed), 1 inside, 2 outside.
  int SideCode(int iNumsur) const;

  // The face features of the removed faces make a shell only when every one was found.
  template <class Feature>
  static bool AllFound(const std::vector<Feature>& iFaces)
  {
    for (const Feature& face : iFaces)
      if (!face)
        return false;
    return true;
  }
};

#endif
