#include "KORMarchingOperatorMk2.h"

#include "KORFrFCompositeCurve.h"
#include "KORFrFCreateCompositeCurve.h"
#include "KORFrFMultiFormResult.h"
#include "KORFrFNurbsMultiForm.h"
#include "KORFrFSection.h"
#include "KORMathInterval.h"
#include "KORMathSetOfPointsND.h"
#include "Support/KORFrFTestContainer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Section mode: a profile carried along a curved spine. The samples keep the chord within the
// sampling tolerance of the placed poles, and the cubic result's sections are the section's own at the
// sampled parameters (moved to the section's domain).
TEST(KORMarchingOperator, SectionChainIsSampledAndReturnedSectionBySection)
{
  KORFrFTestContainer container;
  KORFrFCompositeCurve* spine = CreateCompositeCurve(container.Nurbs(
    3, {KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(4.0, 1.0, 0.5), KORMathPoint(6.0, 5.0, 1.0), KORMathPoint(9.0, 6.0, 4.0)}));
  KORCurve* profile[1] = {container.Nurbs(2, {KORMathPoint(0.0, 0.0, 0.0), KORMathPoint(0.5, 1.0, 0.2),
                                              KORMathPoint(1.0, 0.3, -0.4)})};
  KORFrFSection* section = CreateCrvUnspecSection(container.Factory(), spine, profile, 1, nullptr, nullptr);
  const KORFrFSection* sections[1] = {section};
  std::unique_ptr<KORMarchingOperator> marching(CreateMarchingOperator(container.Factory(), 1, sections));
  KORFrFMultiFormResult* result = marching->GetResult();
  const KORMathSetOfPointsND* parameters = marching->GetParams();
  const long m = parameters->GetNumberOfPoints();
  ASSERT_GT(m, 2);
  const double start = section->GetSectionDomain()->GetLow();
  const long n = 3 * section->GetNumberOfPoints();
  auto row = [&](double iX) {
    std::vector<double> values(static_cast<size_t>(n));
    section->Eval(iX + start, values.data());
    return values;
  };
  const double tau = 30.0 * container.Resolution();
  for (long i = 1; i < m; ++i)
  {
    const double x0 = parameters->GetPoint(i - 1)[0];
    const double x1 = parameters->GetPoint(i)[0];
    const std::vector<double> a = row(x0), b = row(x1), middle = row(0.5 * (x0 + x1));
    double square = 0.0;
    for (long k = 0; k < n; ++k)
      square += (middle[k] - 0.5 * (a[k] + b[k])) * (middle[k] - 0.5 * (a[k] + b[k]));
    EXPECT_LE(std::sqrt(square), tau) << i;
  }
  ASSERT_EQ(result->GetNumberOfMultiForm(), section->GetNumberOfSurfaces());
  const KORFrFNurbsMultiForm* form = result->GetNurbsMultiForm(0);
  ASSERT_EQ(form->GetNumberOfForms(), m);
  for (long i = 0; i < m; ++i)
  {
    const std::vector<double> values = row(parameters->GetPoint(i)[0]);
    for (long c = 0; c < form->GetNumberOfCPsByForm(); ++c)
      EXPECT_LT(form->GetOneControlPoint(c + 1, i + 1).DistanceTo(
                  KORMathPoint(values[3 * c], values[3 * c + 1], values[3 * c + 2])),
                1e-9);
  }
  result->DeletePointedObject(nullptr);
  delete result;
  marching.reset();
  Remove(section);
  Remove(spine);
}
