#ifndef KORCSGBooleanBench_h
#define KORCSGBooleanBench_h

#include "KORCSGBinaryOperation.h"
#include "KORCSGContinue.h"
#include "KORCSGExpression.h"
#include "KORCSGSolid.h"
#include "KORImplementationKORVA.h"
#include "KORMmPartContainer.h"
#include "KOROlvModel.h"
#include "KOROlvModelBuilder.h"
#include "KORReportServices.h"

#include <string>
#include <vector>

// A leaf of a test tree: a pad (polarity 1) or a pocket (-1) on a sketch of its own in the part's
// current tool. It records the polarities it is given; an empty ditto makes nothing and succeeds.
class KORCSGBenchLeaf : public KORCSGExpression
{
public:
  KORCSGBenchLeaf(KORCSGSolid* iSolid, KORMmPartContainer* iPart) : _part(iPart) { SetSolid(iSolid); }

  int Migre(int iPolarity) override
  {
    polarities.push_back(iPolarity);
    if (emptyDitto)
      return 1;
    const double origin[3] = {0, 0, 0}, first[3] = {1, 0, 0}, second[3] = {0, 1, 0};
    const KORISpecObject_var sketch = Held(_part->CreateSketch(origin, first, second));
    KORISpecObject* made = iPolarity > 0 ? _part->CreatePad(sketch, 10, 0, nullptr)
                                         : _part->CreatePocket(sketch, 10, 0, nullptr);
    if (!made)
      return 0;
    PutResult(Held(made));
    return 1;
  }
  KORListValKORBaseUnknown_var* GetChildren() override { return nullptr; }
  KORCSGStatusTypeEnum Check(int) override
  {
    SetStatus(checkStatus, KORUnicodeString(""));
    return checkStatus;
  }
  int IsADatum() override { return datum; }
  KORCSGExpression* FindByAddress(int iAddress) override { return iAddress == GetAddressOlv() ? this : nullptr; }
  int Contains(KORCSGExpression* iNode) override { return iNode == this ? 1 : 0; }
  KORCSGExpression* FindCommonExpression(KORCSGExpression* iA, KORCSGExpression* iB) override
  {
    return Inclusion(iA, iB);
  }
  KORRawCollint GetListFC() override
  {
    if (!IsListFCSave())
    {
      KORRawCollint list;
      list.Append(GetAddressOlv());
      PutListFC(list);
    }
    return GetListFCSave();
  }

  static KORISpecObject_var Held(KORISpecObject* iMade)
  {
    KORISpecObject_var held(iMade);
    if (iMade)
      iMade->Release();
    return held;
  }

  std::vector<int> polarities;
  int datum = 0;
  int emptyDitto = 0;
  KORCSGStatusTypeEnum checkStatus = 0;

private:
  KORMmPartContainer* _part;
};

// A legacy solid converted into a part container, with the nodes of a test tree. Each operation node
// reports on its own legacy element, so that the session's space report shows how it ended.
class KORCSGBooleanBench
{
public:
  KORCSGBooleanBench()
  {
    GetStaticSpaceReport()->Clear();
    jsol = builder.Solid({}, {});
    solid = new KORCSGSolid(KOROlvModel::Instance().GetBoundObject(jsol));
    KORIPrtContainer_var container(static_cast<KORBaseUnknown*>(part));
    solid->SetPrtContainer(container);
    solid->SetPrtFactory(KORIPrtFactory_var(static_cast<KORBaseUnknown*>(part)));
    solid->SetWF3DFactory(KORIQEFFactory_var(static_cast<KORBaseUnknown*>(part)));
  }
  ~KORCSGBooleanBench()
  {
    KORCSGContinueOff();
    for (KORCSGExpression* node : _nodes)
      node->Release();
    solid->Release();
    part->Release();
    GetStaticSpaceReport()->Clear();
  }
  KORCSGBooleanBench(const KORCSGBooleanBench&) = delete;
  KORCSGBooleanBench& operator=(const KORCSGBooleanBench&) = delete;

  KORCSGBenchLeaf* Leaf() { return Keep(new KORCSGBenchLeaf(solid, part)); }
  KORCSGBenchLeaf* Ditto()
  {
    KORCSGBenchLeaf* leaf = Leaf();
    leaf->SetAMacroPrim();
    leaf->emptyDitto = 1;
    return leaf;
  }
  // The node of a legacy operator code over two operands, reporting on a legacy point of its own.
  KORCSGBinaryOperation* Operation(int iCode, KORCSGExpression* iLeft, KORCSGExpression* iRight)
  {
    KORCSGBinaryOperation* node = Keep(KORCSGBinaryOperation::CreateBinaryOp(iCode, solid, 0));
    node->SetOperatorCode(iCode);
    node->SetLeftOperand(iLeft);
    node->SetRightOperand(iRight);
    node->SetAddressOlv(builder.Point({0, 0, double(_nodes.size())}));
    return node;
  }
  template <class Node>
  Node* Keep(Node* iNode)
  {
    _nodes.push_back(iNode);
    return iNode;
  }

  // The names the modeler gave the features of a tool, in order (without the legacy identifier a
  // result receives).
  std::vector<std::string> Features(KORISpecObject* iTool) const
  {
    std::vector<std::string> names;
    for (KORISpecObject* feature : part->GetToolFeatures(iTool))
      names.push_back(Name(feature));
    return names;
  }
  static std::string Name(const KORISpecObject_var& iFeature)
  {
    if (iFeature == nullptr)
      return "<none>";
    const std::string name = iFeature->GetName().ConvertToChar();
    return name.substr(0, name.find(" ("));
  }
  // How the node's report ended in the space report: 3 KO, 4 partial; 0 when it is not there (a
  // converted element is not reported).
  static int ReportLevel(const KORCSGExpression* iNode)
  {
    int level = 0;
    for (const auto& line : GetStaticSpaceReport()->GetLines())
      if (line.id == std::to_string(iNode->GetAddressOlv()))
        level = line.level;
    return level;
  }

  KOROlvModelBuilder builder;
  int jsol = 0;
  KORMmPartContainer* part = new KORMmPartContainer;
  KORCSGSolid* solid = nullptr;

private:
  std::vector<KORCSGExpression*> _nodes;
};

#endif
