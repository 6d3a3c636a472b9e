#ifndef KOROlvModelBuilder_h
#define KOROlvModelBuilder_h

#include "KOROlvElement.h"
#include "KOROlvModel.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Fills a new legacy model for a test and, as a scope, gives the legacy model back as it found it: its
// model erased, the former current model and data areas restored, logging off, injected failures and
// scripted answers dropped. The new model is current while the builder lives.
class KOROlvModelBuilder
{
public:
  using Xyz = std::array<double, 3>;

  KOROlvModelBuilder()
    : _savedCurrent(KOROlvModel::Instance().GetCurrentModel()), _savedAreas(KOROlvModel::Instance().GetDataAreas())
  {
    KOROlvModel& model = KOROlvModel::Instance();
    _model = model.CreateModel();
    model.SetCurrentModel(_model);
  }
  KOROlvModelBuilder(const KOROlvModelBuilder&) = delete;
  KOROlvModelBuilder& operator=(const KOROlvModelBuilder&) = delete;
  ~KOROlvModelBuilder()
  {
    KOROlvModel& model = KOROlvModel::Instance();
    model.EraseModel(_model);
    for (int stack : _stacks)
      model.EraseStack(stack);
    KOROlvDataAreas& areas = model.GetDataAreas();
    _savedAreas.ges.resize(std::max(_savedAreas.ges.size(), areas.ges.size()), 0);
    _savedAreas.toler.resize(std::max(_savedAreas.toler.size(), areas.toler.size()), 0.0);
    areas = _savedAreas;
    model.SetCurrentModel(model.HasModel(_savedCurrent) ? _savedCurrent : 0);
    model.SetLogging(false);
    model.ClearCallLog();
    model.ClearInjections();
    model.ClearScripts();
  }

  int Model() const { return _model; }

  // Any element; its description chain (122) leads to itself unless it names one.
  int Add(KOROlvElement iElement)
  {
    const bool ownChain = !iElement.chains.count(122);
    const int number = KOROlvModel::Instance().AddElement(_model, std::move(iElement));
    if (ownChain)
      KOROlvModel::Instance().FindElement(number)->chains[122] = number;
    return number;
  }
  int Add(int iType, int iSubtype, std::vector<double> iDescription, std::vector<double> iLimits = {})
  {
    KOROlvElement element;
    element.type = iType;
    element.subtype = iSubtype;
    element.blocks[2] = std::move(iDescription);
    if (!iLimits.empty())
      element.blocks[3] = std::move(iLimits);
    return Add(std::move(element));
  }

  int Point(Xyz iP) { return Add(1, 1, {iP[0], iP[1], iP[2]}); }
  // A line through an origin along a direction (not normalised), bounded in [start, end] of the
  // distance along it.
  int Line(Xyz iOrigin, Xyz iDirection, double iStart, double iEnd)
  {
    return Add(2, 1, Concat({iDirection, iOrigin}), {iStart, iEnd, 0.0});
  }
  int UnboundedLine(Xyz iOrigin, Xyz iDirection) { return Add(2, 1, Concat({iDirection, iOrigin})); }
  // A conic (type 20 to 23) in the plane (P, D1, D2): eccentricity, size, centre (c1, c2), axis angle and
  // limits in radians.
  int Conic(int iType, Xyz iFramePoint, Xyz iD1, Xyz iD2, double iE, double iA, double iC1, double iC2,
            double iTheta, double iStart, double iEnd)
  {
    std::vector<double> description = Concat({iD1, iD2, iFramePoint});
    description.insert(description.end(), {iE, iA, iC1, iC2, iTheta});
    return Add(iType, 1, std::move(description), {0.0, iStart, iEnd});
  }
  // A Bezier curve of arcs, each given by its poles (degree: their count less one).
  int BezierCurve(const std::vector<std::vector<Xyz>>& iArcs)
  {
    std::vector<double> description{static_cast<double>(iArcs.size())};
    for (const auto& arc : iArcs)
    {
      description.push_back(static_cast<double>(arc.size()) - 1.0);
      for (const Xyz& pole : arc)
        description.insert(description.end(), pole.begin(), pole.end());
    }
    return Add(3, 1, std::move(description));
  }
  // A clamped NURBS curve; rational when weights are given.
  int NurbsCurve(int iDegree, const std::vector<double>& iKnots, const std::vector<int>& iMultiplicities,
                 const std::vector<Xyz>& iPoles, const std::vector<double>& iWeights = {})
  {
    std::vector<double> description{static_cast<double>(iDegree), iWeights.empty() ? 0.0 : 1.0,
                                    static_cast<double>(iPoles.size()), static_cast<double>(iKnots.size())};
    description.insert(description.end(), iKnots.begin(), iKnots.end());
    for (int multiplicity : iMultiplicities)
      description.push_back(multiplicity);
    for (const Xyz& pole : iPoles)
      description.insert(description.end(), pole.begin(), pole.end());
    description.insert(description.end(), iWeights.begin(), iWeights.end());
    return Add(46, 1, std::move(description));
  }
  // A NURBS surface from its distinct knots and multiplicities in u and v and its poles, pole (i, j)
  // (from 0) at i * (poles in v) + j; rational when weights are given (same order).
  int NurbsSurface(int iDegreeU, int iDegreeV, const std::vector<double>& iKnotsU,
                   const std::vector<int>& iMultiplicitiesU, const std::vector<double>& iKnotsV,
                   const std::vector<int>& iMultiplicitiesV, int iPolesU, const std::vector<Xyz>& iPoles,
                   const std::vector<double>& iWeights = {})
  {
    const int polesV = iPolesU > 0 ? static_cast<int>(iPoles.size()) / iPolesU : 0;
    std::vector<double> description{static_cast<double>(iDegreeU), static_cast<double>(iDegreeV),
                                    iWeights.empty() ? 0.0 : 1.0, static_cast<double>(iPolesU),
                                    static_cast<double>(polesV), static_cast<double>(iKnotsU.size()),
                                    static_cast<double>(iKnotsV.size())};
    description.insert(description.end(), iKnotsU.begin(), iKnotsU.end());
    description.insert(description.end(), iMultiplicitiesU.begin(), iMultiplicitiesU.end());
    description.insert(description.end(), iKnotsV.begin(), iKnotsV.end());
    description.insert(description.end(), iMultiplicitiesV.begin(), iMultiplicitiesV.end());
    for (const Xyz& pole : iPoles)
      description.insert(description.end(), pole.begin(), pole.end());
    description.insert(description.end(), iWeights.begin(), iWeights.end());
    return Add(47, 1, std::move(description));
  }
  int Plane(Xyz iOrigin, Xyz iD1, Xyz iD2) { return Add(4, 1, Concat({iOrigin, iD1, iD2})); }
  // A container element answering its own late type ("KORGEO3D", "KORSOLCR", "KOR_1001_1").
  int Container(const char* iLateType, int iSubtype = 0)
  {
    KOROlvElement element;
    element.type = 0;
    element.subtype = iSubtype;
    element.lateType = iLateType;
    return Add(std::move(element));
  }
  int Stack(std::vector<int> iElements)
  {
    const int stack = KOROlvModel::Instance().CreateStack(std::move(iElements));
    _stacks.push_back(stack);
    return stack;
  }
  // A stack of plain values: the key of a face (surface type, surface number).
  int ValueStack(std::vector<int> iValues)
  {
    const int stack = KOROlvModel::Instance().CreateValueStack(std::move(iValues));
    _stacks.push_back(stack);
    return stack;
  }
  KOROlvElement& Element(int iNumber) { return *KOROlvModel::Instance().FindElement(iNumber); }
  // A surface of revolution: its profile (Bezier arcs, each given by its poles) turned about the axis
  // (origin, direction) from iStart to iEnd radians; iOffAxis, a point off the axis, sets angle 0 of the
  // axis frame.
  int Revolution(Xyz iOrigin, Xyz iDirection, Xyz iOffAxis, double iStart, double iEnd,
                 const std::vector<std::vector<Xyz>>& iProfile)
  {
    KOROlvElement element;
    element.type = 5;
    element.subtype = 1;
    element.blocks[51] = Concat({{6.0, iOffAxis[0], iOffAxis[1]}, {iOffAxis[2], iDirection[0], iDirection[1]},
                                 {iDirection[2], iOrigin[0], iOrigin[1]}, {iOrigin[2], iEnd, 0.0}, {0, 0, 0}});
    element.blocks[51].push_back(0.0);
    element.blocks[52] = {iStart, iEnd};
    std::vector<double> profile{static_cast<double>(iProfile.size())};
    for (const auto& arc : iProfile)
    {
      profile.push_back(static_cast<double>(arc.size()) - 1.0);
      for (const Xyz& pole : arc)
        profile.insert(profile.end(), pole.begin(), pole.end());
    }
    element.blocks[53] = std::move(profile);
    return Add(std::move(element));
  }
  // A grid of Bezier patches of degrees (iDegreeU, iDegreeV); iPole(patch u, patch v, a, b), all from 0,
  // gives pole (a, b) of a patch.
  template <class PoleOf>
  int PatchGrid(int iPatchesU, int iPatchesV, int iDegreeU, int iDegreeV, PoleOf&& iPole)
  {
    std::vector<double> description{double(iPatchesU), double(iPatchesV), double(iDegreeU), double(iDegreeV)};
    for (int pv = 0; pv < iPatchesV; ++pv)
      for (int pu = 0; pu < iPatchesU; ++pu)
        for (int a = 0; a <= iDegreeU; ++a)
          for (int b = 0; b <= iDegreeV; ++b)
          {
            const Xyz pole = iPole(pu, pv, a, b);
            description.insert(description.end(), pole.begin(), pole.end());
          }
    return Add(5, 2, std::move(description));
  }


  // Legacy solids (layouts in KOROlvSolidBlocks.h). A positioning: 12 values, the matrix by columns,
  // then the translation.
  using Transformation = std::array<double, 12>;
  // x' = s R x + t, R the turn of iAngle radians about iAxis (not normalised).
  static Transformation Similitude(Xyz iAxis, double iAngle, double iScale, Xyz iTranslation)
  {
    const double n = std::sqrt(iAxis[0] * iAxis[0] + iAxis[1] * iAxis[1] + iAxis[2] * iAxis[2]);
    const double x = iAxis[0] / n, y = iAxis[1] / n, z = iAxis[2] / n;
    const double c = std::cos(iAngle), s = std::sin(iAngle), k = 1.0 - c;
    const double rows[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                               {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
                               {z * x * k - y * s, z * y * k + x * s, c + z * z * k}};
    Transformation t{};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        t[static_cast<size_t>(3 * j + i)] = iScale * rows[i][j];
    t[9] = iTranslation[0], t[10] = iTranslation[1], t[11] = iTranslation[2];
    return t;
  }
  static Transformation Identity() { return {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}; }
  void Position(int iElement, const Transformation& iPositioning)
  {
    Element(iElement).blocks[2] = std::vector<double>(iPositioning.begin(), iPositioning.end());
  }
  // A CSG primitive (type 18) of a kind (its subtype) with its points, vectors, plane equations and
  // reals.
  int Primitive(int iKind, const std::vector<Xyz>& iPoints, const std::vector<Xyz>& iVectors,
                std::vector<double> iReals, const std::vector<std::array<double, 4>>& iPlanes = {})
  {
    KOROlvElement element;
    element.type = 18;
    element.subtype = iKind;
    element.blocks[61] = Concat(iPoints);
    element.blocks[62] = Concat(iVectors);
    for (const auto& plane : iPlanes)
      element.blocks[63].insert(element.blocks[63].end(), plane.begin(), plane.end());
    element.blocks[64] = std::move(iReals);
    return Add(std::move(element));
  }
  // A box: centre, its three axes and lengths along them (wall thickness 0).
  int Box(Xyz iCentre, Xyz iD1, Xyz iD2, Xyz iD3, Xyz iLengths)
  {
    return Primitive(3, {iCentre}, {iD1, iD2, iD3}, {iLengths[0], iLengths[1], iLengths[2], 0.0});
  }
  int Cylinder(Xyz iBottom, Xyz iTop, double iRadius) { return Primitive(7, {iBottom, iTop}, {}, {iRadius, 0.0}); }
  int Cone(Xyz iBottom, Xyz iTop, double iBottomRadius, double iTopRadius)
  {
    return Primitive(9, {iBottom, iTop}, {}, {iBottomRadius, iTopRadius});
  }
  using Equation = std::array<double, 4>;
  // A prism (kind 4): the profile's curve elements (its parents, domain after domain) with the curve
  // count of each domain and the profile plane's equation, extruded along iDirection between the
  // limiting planes iPlane1 and iPlane2 (equations a x + b y + c z = d).
  int Prism(const std::vector<int>& iCurves, const std::vector<int>& iDomainCurves, const Equation& iProfilePlane,
            Xyz iDirection, const Equation& iPlane1, const Equation& iPlane2)
  {
    const int prism = Primitive(4, {}, {iDirection}, {}, {iPlane1, iPlane2});
    KOROlvElement& element = Element(prism);
    element.parents = iCurves;
    element.blocks[65] = {double(iCurves.size()), double(iDomainCurves.size())};
    element.blocks[65].insert(element.blocks[65].end(), iProfilePlane.begin(), iProfilePlane.end());
    element.blocks[66].assign(iDomainCurves.begin(), iDomainCurves.end());
    return prism;
  }
  // A solid (type 17) of its primitives (parents, ranked from 1) and its history: entries of
  // (operation code, left, right), a reference below 1 naming entry -1 - reference.
  int Solid(std::vector<int> iPrimitives, const std::vector<std::array<int, 3>>& iHistory, int iSubtype = 1,
            std::string iIdentifier = "SOLID")
  {
    KOROlvElement element;
    element.type = 17;
    element.subtype = iSubtype;
    element.identifier = std::move(iIdentifier);
    element.parents = std::move(iPrimitives);
    std::vector<double>& history = element.blocks[11];
    for (const auto& entry : iHistory)
      history.insert(history.end(), {double(entry[0]), double(entry[1]), double(entry[2])});
    return Add(std::move(element));
  }
  struct CsgSolid
  {
    int solid = 0;
    int box = 0;
    int cylinder = 0;
  };
  // A box (world axes about iCentre) minus a cylinder of iRadius through it along z, the cylinder
  // reaching iOverhang beyond both faces; both primitives placed by iPositioning.
  CsgSolid BoxMinusCylinder(Xyz iCentre, Xyz iLengths, double iRadius, const Transformation& iPositioning,
                            double iOverhang = 1.0)
  {
    CsgSolid made;
    made.box = Box(iCentre, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, iLengths);
    const double half = iLengths[2] / 2.0 + iOverhang;
    made.cylinder = Cylinder({iCentre[0], iCentre[1], iCentre[2] - half}, {iCentre[0], iCentre[1], iCentre[2] + half},
                             iRadius);
    Position(made.box, iPositioning);
    Position(made.cylinder, iPositioning);
    made.solid = Solid({made.box, made.cylinder}, {{3, 1, 2}});
    return made;
  }
  // Bytes packed into a block of 8-byte words (the last one padded with zeros).
  void SetBytes(int iElement, int iKind, const std::vector<unsigned char>& iBytes)
  {
    std::vector<double> words((iBytes.size() + 7) / 8, 0.0);
    if (!iBytes.empty())
      std::memcpy(words.data(), iBytes.data(), iBytes.size());
    Element(iElement).blocks[iKind] = std::move(words);
  }
  template <class T>
  static void PutBytes(std::vector<unsigned char>& ioBytes, size_t iOffset, T iValue)
  {
    if (ioBytes.size() < iOffset + sizeof(T))
      ioBytes.resize(iOffset + sizeof(T), 0);
    std::memcpy(ioBytes.data() + iOffset, &iValue, sizeof(T));
  }
  // Visual block 14 whose second 32-bit word is iVisual; the element's visual word too.
  void SetVisual(int iElement, int32_t iVisual)
  {
    std::vector<unsigned char> bytes;
    PutBytes(bytes, 0, int32_t{0});
    PutBytes(bytes, 4, iVisual);
    SetBytes(iElement, 14, bytes);
    Element(iElement).visual = iVisual;
  }
  // A plane primitive (kind 99): block 14 with its orientation word and its axis (origin, first and
  // second direction), and its plane equation.
  int PlanePrimitive(Xyz iOrigin, Xyz iD1, Xyz iD2, int16_t iOrientation)
  {
    const Xyz n{iD1[1] * iD2[2] - iD1[2] * iD2[1], iD1[2] * iD2[0] - iD1[0] * iD2[2],
                iD1[0] * iD2[1] - iD1[1] * iD2[0]};
    const int plane = Primitive(99, {iOrigin}, {iD1, iD2}, {},
                                {{n[0], n[1], n[2], n[0] * iOrigin[0] + n[1] * iOrigin[1] + n[2] * iOrigin[2]}});
    std::vector<unsigned char> bytes;
    PutBytes(bytes, 4, iOrientation);
    const Xyz columns[3] = {iOrigin, iD1, iD2};
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column)
        PutBytes(bytes, 8 + 8 * static_cast<size_t>(3 * row + column), columns[column][static_cast<size_t>(row)]);
    SetBytes(plane, 14, bytes);
    return plane;
  }
  // A face (type 6) on a surface, bounded by loops of edges.
  int Face(int iSurface, const std::vector<std::vector<int>>& iLoops)
  {
    KOROlvElement element;
    element.type = 6;
    element.subtype = 1;
    element.parents = {iSurface};
    for (const auto& loop : iLoops)
    {
      element.members.insert(element.members.end(), loop.begin(), loop.end());
      element.blocks[70].push_back(static_cast<double>(loop.size()));
    }
    return Add(std::move(element));
  }
  // An element holding members in order: a B-rep (24) or skin (13) of faces, a solid's faces in
  // result form, a set (35) of items.
  int Holder(int iType, int iSubtype, std::vector<int> iMembers)
  {
    KOROlvElement element;
    element.type = iType;
    element.subtype = iSubtype;
    element.members = std::move(iMembers);
    return Add(std::move(element));
  }
  // The elements of chain iCode of an element, in order (a smart solid's B-reps on chain 122).
  void Chain(int iElement, int iCode, const std::vector<int>& iElements)
  {
    KOROlvElement& element = Element(iElement);
    element.chains.erase(iCode);
    element.chainTails.erase(iCode);
    if (iElements.empty())
      return;
    element.chains[iCode] = iElements.front();
    element.chainTails[iCode].assign(iElements.begin() + 1, iElements.end());
  }
  struct FaceRecord
  {
    int face = 0;
    int32_t value = 0;
    // The record's length in 8-byte words (3 for a record of 24 bytes).
    int16_t words = 3;
  };
  // Face records in block 2 of an element, from record slot iFirst on, with their table (block 75).
  void SetFaceRecords(int iElement, int iFirst, const std::vector<FaceRecord>& iRecords)
  {
    std::vector<unsigned char> bytes(40 + 24 * static_cast<size_t>(iFirst), 0);
    size_t at = bytes.size();
    for (const FaceRecord& record : iRecords)
    {
      PutBytes(bytes, at, record.words);
      PutBytes(bytes, at + 10, static_cast<int16_t>(record.face));
      PutBytes(bytes, at + 16, record.value);
      at += 8 * static_cast<size_t>(std::max<int16_t>(record.words, 3));
      if (bytes.size() < at)
        bytes.resize(at, 0);
    }
    SetBytes(iElement, 2, bytes);
    Element(iElement).blocks[75] = {double(iFirst), double(iRecords.size())};
  }
  // A support table (block 224) of entries (kind, key, value).
  void SetSupports(int iElement, const std::vector<std::array<int16_t, 3>>& iEntries)
  {
    std::vector<unsigned char> bytes(24, 0);
    PutBytes(bytes, 6, static_cast<int16_t>(iEntries.size()));
    for (size_t i = 0; i < iEntries.size(); ++i)
      for (size_t k = 0; k < 3; ++k)
        PutBytes(bytes, 24 + 6 * i + 2 * k, iEntries[i][k]);
    SetBytes(iElement, 224, bytes);
  }
  // A path element (type 36) whose record (block 190) holds its path type.
  int Path(int32_t iPathType, int iSubtype = 0)
  {
    KOROlvElement element;
    element.type = 36;
    element.subtype = iSubtype;
    const int path = Add(std::move(element));
    std::vector<unsigned char> bytes;
    PutBytes(bytes, 4, iPathType);
    SetBytes(path, 190, bytes);
    return path;
  }
  // A box of 1000 x 1000 x 2 less iHoles thin cylinders along z, each history entry subtracting the next
  // cylinder from the entry before: a history as deep as it is long (subtype 2: the newer solid format,
  // rebuilt from its history).
  int DrilledBox(int iHoles)
  {
    std::vector<int> primitives{Box({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1000, 1000, 2})};
    for (int i = 0; i < iHoles; ++i)
    {
      const double x = -450.0 + 0.003 * i, y = -450.0 + 0.002 * (i % 100);
      primitives.push_back(Cylinder({x, y, -2}, {x, y, 2}, 0.001));
    }
    std::vector<std::array<int, 3>> history{{3, 1, 2}};
    for (int i = 1; i < iHoles; ++i)
      history.push_back({3, -i, i + 2});
    return Solid(primitives, history, 2);
  }
  // A legacy fillet (type 18) of constant radius between the faces its two paths (of type
  // iFacePathType, its parents) rest on. Its component 14: one block of one constraint of kind 1 (the
  // radius, then the two paths by rank), each length counted in 8-byte words.
  int ConstantFillet(double iRadius, int32_t iFacePathType)
  {
    std::vector<unsigned char> bytes;
    PutBytes(bytes, 20, int32_t{1}); // blocks
    PutBytes(bytes, 24, int16_t{5}); // the block's length
    PutBytes(bytes, 26, int16_t{1}); // its constraints
    PutBytes(bytes, 32, int16_t{4}); // the constraint's length
    PutBytes(bytes, 34, int16_t{1}); // its kind
    PutBytes(bytes, 40, iRadius);
    PutBytes(bytes, 56, int32_t{1});
    PutBytes(bytes, 60, int32_t{2});
    KOROlvElement element;
    element.type = 18;
    const int fillet = Add(std::move(element));
    SetBytes(fillet, 14, bytes);
    for (int path = 0; path < 2; ++path)
      Element(fillet).parents.push_back(Path(iFacePathType));
    return fillet;
  }
  // The CSG identifier text of an element (block 110), blank-padded to whole words.
  void SetCsgIdentifier(int iElement, const std::string& iText)
  {
    std::vector<unsigned char> bytes(iText.begin(), iText.end());
    bytes.resize((bytes.size() + 7) / 8 * 8, ' ');
    SetBytes(iElement, 110, bytes);
  }
  // A smart solid keeping B-rep solids (type 254, subtype 2) of the relations given.
  std::vector<int> MakeSmart(int iSolid, const std::vector<std::vector<int>>& iRelations)
  {
    std::vector<int> breps;
    for (const auto& relations : iRelations)
    {
      const int brep = Holder(254, 2, {});
      Element(brep).blocks[71].assign(relations.begin(), relations.end());
      breps.push_back(brep);
    }
    Element(iSolid).blocks[195] = {1.0};
    Chain(iSolid, 122, breps);
    return breps;
  }
  void SetUnit(double iUnit) { KOROlvModel::Instance().SetUnit(_model, iUnit); }
  // Face records of a B-rep element by relation, from record slot iFirst on, with their table (block
  // 75): the primitive number and relation key (16-bit, bytes 8 and 10), then the faces, as ranks
  // among the element's parents (32-bit, from byte 16); each record at least 3 words long.
  struct RelationRecord
  {
    int16_t primitive = 0;
    int16_t relation = 0;
    std::vector<int32_t> faces;
  };
  void SetRelationRecords(int iElement, int iFirst, const std::vector<RelationRecord>& iRecords)
  {
    std::vector<unsigned char> bytes(40 + 24 * static_cast<size_t>(iFirst), 0);
    for (const RelationRecord& record : iRecords)
    {
      const size_t at = bytes.size();
      const int16_t words = static_cast<int16_t>(std::max<size_t>(3, (16 + 4 * record.faces.size() + 7) / 8));
      bytes.resize(at + 8 * static_cast<size_t>(words), 0);
      PutBytes(bytes, at, words);
      PutBytes(bytes, at + 8, record.primitive);
      PutBytes(bytes, at + 10, record.relation);
      for (size_t i = 0; i < record.faces.size(); ++i)
        PutBytes(bytes, at + 16 + 4 * i, record.faces[i]);
    }
    SetBytes(iElement, 2, bytes);
    Element(iElement).blocks[75] = {double(iFirst), double(iRecords.size())};
  }
  // A vase (kind 10): its profile's curve elements (its parents) on the profile plane (equation), turned
  // about the axis through iOrigin along iDirection from iStart to iEnd radians; iDomains is the 16-bit
  // word at byte 120 of block 14 (0: an open profile).
  int Vase(const std::vector<int>& iCurves, const Equation& iProfilePlane, Xyz iOrigin, Xyz iDirection,
           double iStart, double iEnd, int16_t iDomains)
  {
    const int vase = Primitive(10, {iOrigin}, {iDirection}, {});
    KOROlvElement& element = Element(vase);
    element.parents = iCurves;
    element.blocks[65] = {double(iCurves.size()), 1.0};
    element.blocks[65].insert(element.blocks[65].end(), iProfilePlane.begin(), iProfilePlane.end());
    element.blocks[67] = {iStart, iEnd};
    std::vector<unsigned char> bytes;
    PutBytes(bytes, 120, iDomains);
    SetBytes(vase, 14, bytes);
    return vase;
  }
  // Collections. The elements a container (type 0) holds, in creation order.
  void Hold(int iContainer, const std::vector<int>& iElements)
  {
    for (int element : iElements)
      Element(element).container = iContainer;
  }
  // A ditto (type 28) of the element it instantiates, placed by iPlacement (block 2); its chain 122,
  // like its detail's, leads to the detail's sets.
  int Ditto(int iInstantiated, const Transformation& iPlacement)
  {
    const int ditto = Add(28, 1, std::vector<double>(iPlacement.begin(), iPlacement.end()));
    KOROlvElement& element = Element(ditto);
    const KOROlvElement& detail = Element(iInstantiated);
    element.parents = {iInstantiated};
    element.chains = detail.chains;
    element.chainTails = detail.chainTails;
    return ditto;
  }
  // A macro primitive (kind 20) placing a ditto.
  int MacroPrimitive(int iDitto)
  {
    const int macro = Primitive(20, {}, {}, {});
    Element(macro).parents = {iDitto};
    return macro;
  }
  // A composite curve (type 12): its pieces in order on its description chain (122), laid on the surface
  // iSupport over the 3D curve iCurve (block 2: one straight arc of the support's parameters from (0, 0)
  // to (1, 1)), which the conversion of the composite curve gives.
  int CompositeCurve(const std::vector<int>& iPieces, int iSupport, int iCurve)
  {
    const int composite = Add(12, 1, {double(iSupport), double(iCurve), 1.0, 2.0, 0.0, 1.0, 0.0, 1.0});
    Chain(composite, 122, iPieces);
    return composite;
  }

private:
  static std::vector<double> Concat(const std::vector<Xyz>& iParts)
  {
    std::vector<double> values;
    for (const Xyz& part : iParts)
      values.insert(values.end(), part.begin(), part.end());
    return values;
  }

  int _model = 0;
  int _savedCurrent = 0;
  KOROlvDataAreas _savedAreas;
  std::vector<int> _stacks;
};

#endif
