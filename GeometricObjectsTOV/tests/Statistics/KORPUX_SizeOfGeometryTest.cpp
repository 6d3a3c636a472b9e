#include "KORGeometryTOV.h"
#include "KORPUX_SizeOfGeometry.h"
#include "KORRootContainerTOV.h"
#include "KORRootSharedDataTOV.h"
#include "KORUserGeometryTOV.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
class RecordingTool : public KORPUX_SizeOfGeometry
{
public:
  explicit RecordingTool(bool* oDestroyed = nullptr) : _destroyed(oDestroyed) {}
  ~RecordingTool() override
  {
    if (_destroyed)
      *_destroyed = true;
  }
  int ReportSize(const char* iName, int iSize) override
  {
    _rows.emplace_back(iName, iSize);
    return 0;
  }
  int SizeOf(const std::string& iName) const
  {
    for (const auto& row : _rows)
      if (row.first == iName)
        return row.second;
    return -1;
  }
  std::vector<std::pair<std::string, int>> _rows;

private:
  bool* _destroyed;
};
} // namespace

TEST(KORPUX_SizeOfGeometry, NinetyRowsInTheirOrderWithThisBuildsSizes)
{
  RecordingTool tool;
  tool.GetSizes();
  ASSERT_EQ(tool._rows.size(), 90u);
  std::set<std::string> names;
  for (const auto& row : tool._rows)
    EXPECT_TRUE(names.insert(row.first).second) << row.first;

  // The first rows, the first and last of each family.
  const std::vector<std::pair<size_t, std::string>> landmarks = {
    {0, "void *"},           {3, "double"},          {4, "KORBaseUnknown"},    {12, "KORGeometryTOV"},
    {13, "KORCartesianPointTOV"}, {18, "KOROwnedTOV"}, {43, "KORUnspecPLineTOVData"}, {44, "KORPlaneTOV"},
    {67, "KORDenominatorPolynomXY"}, {68, "KORCloudOfPointsTOV"}, {84, "KORCldSetOfPointsTOV"},
    {85, "KORConstantLawTOV"}, {89, "KORCompositeLawTOV"}};
  for (const auto& [rank, name] : landmarks)
    EXPECT_EQ(tool._rows[rank].first, name) << rank;

  EXPECT_EQ(tool.SizeOf("void *"), static_cast<int>(sizeof(void*)));
  EXPECT_EQ(tool.SizeOf("long"), static_cast<int>(sizeof(long)));
  EXPECT_EQ(tool.SizeOf("KORUserGeometryTOV"), static_cast<int>(sizeof(KORUserGeometryTOV)));
  EXPECT_EQ(tool.SizeOf("KORRootContainerTOV"), static_cast<int>(sizeof(KORRootContainerTOV)));
  EXPECT_EQ(tool.SizeOf("KORRootSharedDataTOV"), static_cast<int>(sizeof(KORRootSharedDataTOV)));
  EXPECT_EQ(tool.SizeOf("KORGeometryTOV"), static_cast<int>(sizeof(KORGeometryTOV)));
  EXPECT_GT(tool.SizeOf("KORGeoFactoryTOV"), 0);
}

TEST(KORPUX_SizeOfGeometry, DestroyedThroughTheBaseRunsTheToolsDestructor)
{
  bool destroyed = false;
  std::unique_ptr<KORPUX_SizeOfGeometry> tool = std::make_unique<RecordingTool>(&destroyed);
  tool.reset();
  EXPECT_TRUE(destroyed);
}
