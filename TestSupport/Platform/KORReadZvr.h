#ifndef KORReadZvr_h
#define KORReadZvr_h

#include <array>
#include <fstream>
#include <string>
#include <vector>

// A mock-up file read back on its own terms (the text format that KORWriteZvr documents), to check
// what a writer put in it.
struct KORReadZvrPrimitive
{
  char kind = 0;
  std::array<int, 3> colour{};
  std::vector<double> coordinates;
};

// The primitives of the file, in order; false when the file is missing, lacks its banner or its end
// line, or the end line does not count the primitives read.
inline bool KORReadZvr(const std::string& iPath, std::vector<KORReadZvrPrimitive>& oPrimitives)
{
  oPrimitives.clear();
  std::ifstream file(iPath);
  std::string word;
  int version = 0;
  if (!(file >> word >> version) || word != "ZVR" || version != 1)
    return false;
  while (file >> word)
  {
    if (word == "END")
    {
      size_t count = 0;
      return static_cast<bool>(file >> count) && count == oPrimitives.size();
    }
    KORReadZvrPrimitive primitive;
    size_t points = 0;
    if (word.size() != 1 || !(file >> points >> primitive.colour[0] >> primitive.colour[1] >> primitive.colour[2]))
      return false;
    primitive.kind = word[0];
    primitive.coordinates.resize(3 * points);
    for (double& value : primitive.coordinates)
      if (!(file >> value))
        return false;
    oPrimitives.push_back(std::move(primitive));
  }
  return false;
}

#endif
