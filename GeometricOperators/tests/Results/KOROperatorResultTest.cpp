#include "KOROperatorResult.h"
#include "KORProjectionCrvSurResult.h"
#include "KORProjectionPtCrvResult.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// A node that records its deletion.
class RecordingResult : public KOROperatorResult
{
public:
  RecordingResult(int iName, std::vector<int>& ioDeleted) : _name(iName), _deleted(ioDeleted) {}
  ~RecordingResult() override { _deleted.push_back(_name); }

private:
  int _name;
  std::vector<int>& _deleted;
};
} // namespace

TEST(KOROperatorResult, AddPutsTheNodeInFrontAndDestroyDeletesLastFirst)
{
  std::vector<int> deleted;
  KOROperatorResult* head = Add(nullptr, new RecordingResult(3, deleted));
  EXPECT_EQ(head->GetNext(), nullptr);
  KOROperatorResult* third = head;
  head = Add(head, new RecordingResult(2, deleted));
  head = Add(head, new RecordingResult(1, deleted));
  EXPECT_EQ(head->GetNext()->GetNext(), third);

  Destroy(nullptr);
  Destroy(head);
  EXPECT_EQ(deleted, (std::vector<int>{3, 2, 1}));
}

// A node's destructor frees that node only; a copy shares its source's tail.
TEST(KOROperatorResult, NodesNeitherFreeNorCopyTheirTail)
{
  std::vector<int> deleted;
  auto* tail = new RecordingResult(2, deleted);
  auto* head = new RecordingResult(1, deleted);
  head->SetNext(tail);
  const KOROperatorResult copy(*head);
  EXPECT_EQ(copy.GetNext(), tail);
  delete head;
  EXPECT_EQ(deleted, (std::vector<int>{1}));
  Destroy(tail);
  EXPECT_EQ(deleted, (std::vector<int>{1, 2}));
}

// A long chain is destroyed without deep recursion: every node once, the last first.
TEST(KOROperatorResult, DestroysALongChain)
{
  constexpr int length = 200000;
  std::vector<int> deleted;
  deleted.reserve(length);
  KOROperatorResult* head = nullptr;
  for (int i = 0; i < length; ++i)
    head = Add(head, new RecordingResult(i, deleted));
  Destroy(head);
  ASSERT_EQ(deleted.size(), std::size_t(length));
  for (int i = 0; i < length; ++i)
  {
    if (deleted[i] != i)
    {
      FAIL() << "deletion " << i << " was node " << deleted[i];
    }
  }
}

// The node classes copy their payload by value and chain through their member Add.
TEST(KOROperatorResult, NodeClassesCopyPayloadAndChain)
{
  KORProjectionPtCrvResult first;
  first.SetDistance(2.5);
  auto* second = new KORProjectionPtCrvResult;
  EXPECT_EQ(first.Add(second), second);
  EXPECT_EQ(second->GetNext(), &first);
  const KORProjectionPtCrvResult copy(first);
  EXPECT_EQ(copy.GetDistance(), 2.5);
  delete second;

  KORProjectionCrvSurResult track;
  const double point[3] = {4.0, 1.0, 2.0};
  const double vector[3] = {1.0, 0.0, 0.0};
  track.GetPoints().AddPointWithVector(point, vector);
  track.SetStretch(3);
  KORProjectionCrvSurResult trackCopy(track);
  track.GetPoints().Reset();
  EXPECT_EQ(trackCopy.GetPoints().GetNumberOfPoints(), 1);
  EXPECT_EQ(trackCopy.GetStretch(), 3);
}
