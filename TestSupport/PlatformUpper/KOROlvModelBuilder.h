#ifndef KOROlvModelBuilder_h
#define KOROlvModelBuilder_h

#include "KOROlvElement.h"
#include "KOROlvModel.h"

#include <array>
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

private:
  static std::vector<double> Concat(std::initializer_list<Xyz> iParts)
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
