// The escalation of ECOINP: the pass that leaves the schedules as the
// cash flow reads them.
#include <cmath>             // std::pow
#include <initializer_list>  // the lists of arrays

#include "insitu/econ/ecoinp_steps.h"

namespace insitu {

void escalate_schedules(ECOPAR& e, ANNCSH& csh) {
  for (std::int32_t I = 1; I <= e.NLIFE; ++I) {
    // E(r): the factor of year I at the yearly rate r, 1 in year 1.
    auto E = [I](float r) { return std::pow(1 + r, static_cast<float>(I - 1)); };
    for (Years* a : {&e.JOILL, &e.JOILH, &e.JOIL, &e.JGAS, &e.JWAT, &e.JAIR, &e.JWINJ, &e.JWDSP})
      (*a)(I) = (*a)(I) * 1000;
    for (Years* a : {&e.OILPRL, &e.OILPRM, &e.OILPRH}) (*a)(I) = E(e.ESCOIL) * (*a)(1);
    for (Years* a : {&e.GASPRL, &e.GASPRM, &e.GASPRH}) (*a)(I) = E(e.ESCGAS) * (*a)(1);
    for (Years* a : {&e.VAROPL, &e.VAROPM, &e.VAROPH}) (*a)(I) = E(e.ESCOP) * (*a)(1);
    for (Years* a : {&e.DRVL, &e.DRVM, &e.DRVH}) (*a)(I) = E(e.ESCDRV) * (*a)(1);
    for (Years* a : {&e.JTANL, &e.JTANM, &e.JTANH}) (*a)(I) = E(e.ESCTAN) * ((*a)(I) + 0.75f * e.CMPCST(I));
    for (Years* a : {&e.JINTL, &e.JINTM, &e.JINTH}) (*a)(I) = E(e.ESCINT) * ((*a)(I) + 0.25f * e.CMPCST(I));
    e.WOVER(I) = E(e.ESCWO) * e.WOVER(I);
    e.WPTBY(I) = E(e.ESCWPT) * e.WPTBY(1);
    for (Years* a : {&e.FIXOPL, &e.FIXOPM, &e.FIXOPH, &csh.OVHD}) (*a)(I) = E(e.ESCOP) * (*a)(I);
    for (Years* a : {&e.WTRTY, &e.WDSPY, &e.CMNTY, &e.TECHY}) (*a)(I) = E(e.ESCOP) * (*a)(1);
    if (I > 1) csh.YEAR(I) = csh.YEAR(I - 1) + 1;
  }
}

}  // namespace insitu
