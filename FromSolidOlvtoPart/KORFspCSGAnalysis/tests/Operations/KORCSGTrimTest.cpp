#include "KORCSGError.h"
#include "KORCSGPath.h"
#include "KORCSGPrimitive.h"
#include "KORCSGSubstractTrim.h"
#include "KORCSGUnionTrim.h"
#include "KORIMfBRepFeature.h"
#include "Operations/KORCSGBooleanBench.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <cstdint>
#include <utility>

namespace
{
using Names = std::vector<std::string>;

// A primitive of a test tree: a pad (or pocket) on a sketch of its own, labelling its faces
// "F<address>.<type>.<number>".
class KORCSGTrimLeaf : public KORCSGPrimitive
{
public:
  KORCSGTrimLeaf(int iElement, KORCSGSolid* iSolid, KORMmPartContainer* iPart)
    : KORCSGPrimitive(iElement, iSolid), _part(iPart)
  {
  }
  int Migre(int iPolarity) override
  {
    polarities.push_back(iPolarity);
    const double origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    const KORISpecObject_var sketch = KORCSGBenchLeaf::Held(_part->CreateSketch(origin, first, second));
    KORISpecObject* made = iPolarity > 0 ? _part->CreatePad(sketch, 10, 0, nullptr)
                                         : _part->CreatePocket(sketch, 10, 0, nullptr);
    if (!made)
      return 0;
    PutResult(KORCSGBenchLeaf::Held(made));
    return 1;
  }
  KORUnicodeString BuildEtiquette(int iItysur, int iNumsur) override
  {
    return KORUnicodeString(Label(GetAddressOlv(), iItysur, iNumsur).c_str());
  }
  static std::string Label(int iNode, int iItysur, int iNumsur)
  {
    return "F" + std::to_string(iNode) + "." + std::to_string(iItysur) + "." + std::to_string(iNumsur);
  }

  std::vector<int> polarities;

private:
  KORMmPartContainer* _part;
};

// A block of a trim element: its code and the face numbers it names (of the right leaf for codes ±2,
// else of the left one).
struct KORCSGTrimBlockSpec
{
  int32_t code;
  std::vector<int> faces;
};

// Two primitive leaves and the legacy trim element naming their faces through face paths.
class KORCSGTrimBench : public KORCSGBooleanBench
{
public:
  KORCSGTrimBench()
  {
    left = Keep(new KORCSGTrimLeaf(builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}), solid, part));
    right = Keep(new KORCSGTrimLeaf(builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}), solid, part));
  }
  ~KORCSGTrimBench() { KOROlvModel::Instance().ClearScripts(); }

  // The data block (kind 14): the block count at byte 16, 16-byte headers (code, face count) from 24.
  static std::vector<unsigned char> Data(int32_t iCount, const std::vector<std::pair<int32_t, int32_t>>& iHeaders)
  {
    std::vector<unsigned char> bytes(24, 0);
    PutBytes(bytes, 16, iCount);
    for (size_t i = 0; i < iHeaders.size(); ++i)
    {
      PutBytes(bytes, 24 + 16 * i, iHeaders[i].first);
      PutBytes(bytes, 24 + 16 * i + 4, iHeaders[i].second);
      PutBytes(bytes, 24 + 16 * i + 12, int32_t{0});
    }
    return bytes;
  }
  static void PutBytes(std::vector<unsigned char>& ioBytes, size_t iOffset, int32_t iValue)
  {
    KOROlvModelBuilder::PutBytes(ioBytes, iOffset, iValue);
  }

  // A trim element whose parents are one face path per face of the blocks, the kernel answering each
  // path's support when it is read.
  int Trim(const std::vector<KORCSGTrimBlockSpec>& iBlocks)
  {
    KOROlvElement element;
    element.type = 35;
    std::vector<std::pair<int32_t, int32_t>> headers;
    for (const KORCSGTrimBlockSpec& block : iBlocks)
    {
      headers.emplace_back(block.code, static_cast<int32_t>(block.faces.size()));
      const int node = (block.code == 2 || block.code == -2 ? right : left)->GetAddressOlv();
      for (int face : block.faces)
      {
        element.parents.push_back(builder.Path(KORCSGPath::FaceType));
        KOROlvModel::Instance().Script("solep0", {0, {KORCSGPath::FaceType, 1, node, 1, face}, {}});
        labels[element.parents.back()] = KORCSGTrimLeaf::Label(node, 1, face);
      }
    }
    const int trim = builder.Add(std::move(element));
    builder.SetBytes(trim, 14, Data(static_cast<int32_t>(iBlocks.size()), headers));
    return trim;
  }
  template <class Node>
  Node* Make(int iTrim)
  {
    Node* node = Keep(new Node(solid, iTrim));
    node->SetOperatorCode(std::is_same_v<Node, KORCSGUnionTrim> ? 21 : 22);
    node->SetLeftOperand(left);
    node->SetRightOperand(right);
    node->SetAddressOlv(builder.Point({0, 0, -1}));
    return node;
  }
  // The labels of the face selections an argument list holds from iFirst on, iCount of them, with
  // their support's name.
  static std::vector<std::string> Selections(KORISpecObject* iTrim, int iFirst, int iCount)
  {
    std::vector<std::string> found;
    for (int i = iFirst; i < iFirst + iCount; ++i)
    {
      KORIMfBRepFeature_var selection(KORMmPartContainer::GetFeatureArgument(iTrim, i));
      found.push_back(selection == nullptr ? "<none>"
                                           : std::string(selection->GetLabel().ConvertToChar()) + " on " +
                                               Name(selection->GetSupport()));
    }
    return found;
  }

  KORCSGTrimLeaf* left = nullptr;
  KORCSGTrimLeaf* right = nullptr;
  std::map<int, std::string> labels;
};

bool KORCSGTrimRaises(const std::function<void()>& iCall)
{
  try
  {
    iCall();
  }
  catch (const KORCSGError& error)
  {
    return std::string(error.GetMsgId()) == "Impossible";
  }
  return false;
}
} // namespace

TEST(KORCSGTrimTest, ConstructionReadsTheBlocksAndOnePathPerFace)
{
  KORCSGTrimBench bench;
  const int trim = bench.Trim({{1, {3, 4}}, {-2, {5}}, {3, {6}}, {2, {}}});
  KORCSGBinaryOperation* node = bench.Keep(KORCSGBinaryOperation::CreateBinaryOp(21, bench.solid, trim));
  ASSERT_STREQ("KORCSGUnionTrim", node->IsA());
  const KORCSGTrimDefinition& read = static_cast<KORCSGUnionTrim*>(node)->GetTrim();
  EXPECT_EQ(trim, read.GetTrimElement());
  ASSERT_EQ(4, read.GetNbBloc());
  const std::vector<int> parents = bench.builder.Element(trim).parents;
  const std::vector<std::pair<int, std::vector<int>>> expected = {
    {1, {parents[0], parents[1]}}, {-2, {parents[2]}}, {3, {parents[3]}}, {2, {}}};
  for (size_t i = 0; i < expected.size(); ++i)
  {
    const KORCSGTrimBlock& block = read.GetBlocks()[i];
    EXPECT_EQ(expected[i].first, block.Code);
    ASSERT_EQ(static_cast<int>(expected[i].second.size()), block._PathList.Size());
    for (int j = 1; j <= block._PathList.Size(); ++j)
      EXPECT_EQ(expected[i].second[static_cast<size_t>(j - 1)], block._PathList[j]);
  }
  EXPECT_EQ(4, read.GetNbPath());
  for (int parent : parents)
    EXPECT_EQ(parent, read.FindPath(parent)->GetAddressOlv());
  EXPECT_EQ(nullptr, read.FindPath(trim));

  KORCSGBinaryOperation* substract = bench.Keep(KORCSGBinaryOperation::CreateBinaryOp(22, bench.solid, bench.Trim({})));
  EXPECT_STREQ("KORCSGSubstractTrim", substract->IsA());
  EXPECT_EQ(0, static_cast<KORCSGSubstractTrim*>(substract)->GetTrim().GetNbBloc());
  for (auto [code, sign] : {std::pair{node, "+/"}, std::pair{substract, "-/"}})
  {
    const std::unique_ptr<KORListValKORUnicodeString> identificators(code->GetIdentificators());
    EXPECT_STREQ(sign, (*identificators)[1].ConvertToChar());
  }
}

// Left faces (code 1) are selected on the left result, right faces (-2) on the right one; the right
// operand is built into a body of its own that the trim takes with the left result.
TEST(KORCSGTrimTest, UnionTrimKeepsAndRemovesTheOperandsFaces)
{
  KORCSGTrimBench bench;
  KORCSGUnionTrim* node = bench.Make<KORCSGUnionTrim>(bench.Trim({{1, {3, 4}}, {-2, {5}}, {3, {6}}, {-1, {7}}}));

  ASSERT_EQ(1, node->Migre(-1));
  EXPECT_EQ(std::vector<int>{-1}, bench.left->polarities);
  EXPECT_EQ(std::vector<int>{-1}, bench.right->polarities);
  KORISpecObject* mainTool = bench.part->GetMainTool();
  EXPECT_EQ((Names{"Sketch.1", "Pocket.1", "Trim.1"}), bench.Features(mainTool));
  const KORISpecObject_var trim = node->GetResult();
  ASSERT_EQ("Trim.1", bench.Name(trim));
  EXPECT_EQ(bench.left->GetResult().GetPointer(), KORMmPartContainer::GetFeatureArgument(trim, 1));
  KORISpecObject* body = KORMmPartContainer::GetFeatureArgument(trim, 2);
  EXPECT_EQ((Names{"Sketch.2", "Pocket.2"}), bench.Features(body));
  const std::string l = std::to_string(bench.left->GetAddressOlv()), r = std::to_string(bench.right->GetAddressOlv());
  EXPECT_EQ(2, KORMmPartContainer::GetIntegerArgument(trim, 3));
  EXPECT_EQ((Names{"F" + r + ".1.5 on Pocket.2", "F" + l + ".1.7 on Pocket.1"}), bench.Selections(trim, 4, 2));
  EXPECT_EQ(2, KORMmPartContainer::GetIntegerArgument(trim, 6));
  EXPECT_EQ((Names{"F" + l + ".1.3 on Pocket.1", "F" + l + ".1.4 on Pocket.1"}), bench.Selections(trim, 7, 2));
  EXPECT_EQ(12, KORMmPartContainer::GetArgumentCount(trim));
  for (int i = 9; i <= 12; ++i)
    EXPECT_EQ(0, KORMmPartContainer::GetIntegerArgument(trim, i));
  EXPECT_EQ(mainTool, bench.part->GetCurrentTool());
  EXPECT_EQ(0, bench.ReportLevel(node));
  EXPECT_EQ(1, bench.solid->GetMigratedNb());
}

// Every face is selected on the subtraction, which the trim takes alone.
TEST(KORCSGTrimTest, SubstractTrimTrimsTheSubtraction)
{
  KORCSGTrimBench bench;
  KORCSGSubstractTrim* node = bench.Make<KORCSGSubstractTrim>(bench.Trim({{2, {5}}, {-1, {3}}}));

  ASSERT_EQ(1, node->Migre(1));
  EXPECT_EQ(std::vector<int>{1}, bench.right->polarities);
  KORISpecObject* mainTool = bench.part->GetMainTool();
  EXPECT_EQ((Names{"Sketch.1", "Pad.1", "Remove.1", "Trim.1"}), bench.Features(mainTool));
  const KORISpecObject_var trim = node->GetResult();
  ASSERT_EQ("Trim.1", bench.Name(trim));
  EXPECT_EQ("Remove.1", bench.Name(KORMmPartContainer::GetFeatureArgument(trim, 1)));
  EXPECT_EQ(nullptr, KORMmPartContainer::GetFeatureArgument(trim, 2));
  const std::string l = std::to_string(bench.left->GetAddressOlv()), r = std::to_string(bench.right->GetAddressOlv());
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(trim, 3));
  EXPECT_EQ((Names{"F" + l + ".1.3 on Remove.1"}), bench.Selections(trim, 4, 1));
  EXPECT_EQ(1, KORMmPartContainer::GetIntegerArgument(trim, 5));
  EXPECT_EQ((Names{"F" + r + ".1.5 on Remove.1"}), bench.Selections(trim, 6, 1));
  EXPECT_EQ(mainTool, bench.part->GetCurrentTool());
  EXPECT_EQ(0, bench.ReportLevel(node));
}

// A failed right operand or a refused trim leaves no trim: KO, or partial on the left result when the
// conversion goes on.
TEST(KORCSGTrimTest, FailuresLeaveTheTrimKOOrTheLeftResultPartial)
{
  struct Case
  {
    int code;
    const char* scripted;
    int occurrence;
    int continueOn;
    const char* result;
    int level;
  } cases[] = {{21, "Pad", 2, 0, "<none>", 3}, {21, "Pad", 2, 1, "Pad.1", 4}, {21, "Trim", 1, 0, "<none>", 3},
               {21, "Trim", 1, 1, "Pad.1", 4}, {22, "Pad", 2, 0, "<none>", 3}, {22, "Trim", 1, 0, "Remove.1", 3},
               {21, "FaceFeature", 1, 0, "<none>", 3}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.code) + " " + c.scripted + " " + std::to_string(c.continueOn));
    KORCSGTrimBench bench;
    if (c.continueOn)
      KORCSGContinueOn();
    const int trim = bench.Trim({{1, {3}}});
    KORCSGBinaryOperation* node = c.code == 21 ? static_cast<KORCSGBinaryOperation*>(bench.Make<KORCSGUnionTrim>(trim))
                                               : bench.Make<KORCSGSubstractTrim>(trim);
    bench.part->ScriptNullAnswer(c.scripted, c.occurrence);

    EXPECT_EQ(0, node->Migre(1));
    EXPECT_EQ(c.result, bench.Name(node->GetResult()));
    EXPECT_EQ(c.level, bench.ReportLevel(node));
    EXPECT_EQ(bench.part->GetMainTool(), bench.part->GetCurrentTool());
  }
}

// Every prefix of the data, and counts flipped negative or past what the data or the parents hold,
// refuse the trim element before anything is made; the legacy element is left as it was.
TEST(KORCSGTrimTest, DamagedTrimElementsAreRefused)
{
  KORCSGTrimBench bench;
  const int trim = bench.Trim({{1, {3, 4}}, {-2, {5}}});
  KOROlvElement& element = bench.builder.Element(trim);
  const std::vector<double> whole = element.blocks[14];
  const std::vector<int> parents = element.parents;
  KOROlvModel::Instance().ClearScripts();
  auto refused = [&](const std::vector<double>& iData) {
    element.blocks[14] = iData;
    const bool raised = KORCSGTrimRaises([&] { KORCSGUnionTrim(bench.solid, trim); });
    EXPECT_EQ(parents, element.parents);
    const std::vector<double>& kept = element.blocks[14];
    EXPECT_TRUE(kept.size() == iData.size() && std::memcmp(kept.data(), iData.data(), 8 * kept.size()) == 0);
    return raised;
  };
  for (size_t words = 0; words < whole.size(); ++words)
    EXPECT_TRUE(refused(std::vector<double>(whole.begin(), whole.begin() + static_cast<long>(words)))) << words;

  const std::vector<std::pair<int32_t, std::vector<std::pair<int32_t, int32_t>>>> damaged = {
    {-1, {{1, 2}, {-2, 1}}},        {INT_MIN, {{1, 2}, {-2, 1}}}, {INT_MAX, {{1, 2}, {-2, 1}}},
    {3, {{1, 2}, {-2, 1}}},         {2, {{1, -1}, {-2, 1}}},      {2, {{1, INT_MIN}, {-2, 1}}},
    {2, {{1, INT_MAX}, {-2, 1}}},   {2, {{1, 2}, {-2, 2}}},       {2, {{1, 2}, {-2, INT_MAX}}},
    // A negative count would read the earlier faces again.
    {3, {{1, 2}, {-2, -1}, {1, 1}}}};
  for (const auto& [count, headers] : damaged)
  {
    std::vector<double> data((24 + 16 * headers.size() + 7) / 8, 0.0);
    const std::vector<unsigned char> bytes = KORCSGTrimBench::Data(count, headers);
    std::memcpy(data.data(), bytes.data(), bytes.size());
    EXPECT_TRUE(refused(data)) << count << " " << headers.size();
  }
  EXPECT_TRUE(bench.Features(bench.part->GetMainTool()).empty());

  // No data at all; no solid.
  element.blocks.erase(14);
  EXPECT_TRUE(KORCSGTrimRaises([&] { KORCSGBinaryOperation::CreateBinaryOp(22, bench.solid, trim); }));
  EXPECT_TRUE(KORCSGTrimRaises([&] { KORCSGBinaryOperation::CreateBinaryOp(21, nullptr, trim); }));
  EXPECT_EQ(0, bench.solid->GetNonSupportedCode());
}

// The tree building hands the limited right operand's limiting element to the trimmed kinds as their
// trim element; a trim element it cannot read refuses the tree.
TEST(KORCSGTrimTest, TreeBuildsTheTrimmedKindsOnTheLimitingElement)
{
  for (const int code : {21, 22})
    for (const bool damaged : {false, true})
    {
      SCOPED_TRACE(std::to_string(code) + (damaged ? " damaged" : ""));
      KORCSGTrimBench bench;
      const int trim = bench.Trim({});
      if (damaged)
        bench.builder.Element(trim).blocks.erase(14);
      const int first = bench.builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1});
      const int second = bench.builder.Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, 2, 2});
      const int jsol = bench.builder.Solid({first, second, trim}, {{0, 1, 0}, {32, 2, 3}, {code, -1, -2}});
      KORCSGSolid* solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(jsol));
      const int built = solid->Tree();
      KORCSGExpression* root = solid->GetRootExpression();
      if (damaged)
      {
        EXPECT_EQ(0, built);
        EXPECT_EQ(nullptr, root);
      }
      else
      {
        ASSERT_NE(nullptr, root);
        ASSERT_STREQ(code == 21 ? "KORCSGUnionTrim" : "KORCSGSubstractTrim", root->IsA());
        auto* operation = static_cast<KORCSGBinaryOperation*>(root);
        EXPECT_EQ(code, operation->GetOperatorCode());
        const KORCSGTrimDefinition& read = code == 21 ? static_cast<KORCSGUnionTrim*>(root)->GetTrim()
                                                      : static_cast<KORCSGSubstractTrim*>(root)->GetTrim();
        EXPECT_EQ(trim, read.GetTrimElement());
        EXPECT_EQ(first, operation->GetLeftOperand()->GetAddressOlv());
        EXPECT_EQ(second, operation->GetRightOperand()->GetAddressOlv());
      }
      solid->Release();
    }
}
