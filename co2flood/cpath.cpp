// CPATH: a composition path by the method of characteristics.
//
// Each step flashes the point and two neighbours displaced by EPSD in C2 and
// in C3, forms the fractional-flow Jacobian by forward differences, takes
// the larger (fast) or smaller (slow) eigenvalue as the point's velocity and
// steps along its eigenvector by a fixed concentration increment. The
// callers (the intersection, the shocks, the slug corrections) rely on this
// exact rule and on its 200-point limit. The flows of a step come from the
// path kept in PathFlows where it took the same step.
#include "co2flood/cpath.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "co2flood/ffcomp.h"
#include "co2flood/flash.h"

namespace co2flood {

namespace {

constexpr std::int32_t MAX_STEPS = 1000000;  // steps after which the path terminates

bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The properties that the flows of the path's points depend on: those that
// flows_at hands to FLASH (through PHASE) and to FFCOMP.
PathFlows::Properties flow_properties(const RESDAT& res, const PHASE& phase, double YK) {
  return {phase.KVAL(1), phase.KVAL(2), phase.KVAL(3), res.MU(1), res.MU(2),  res.MU(3), res.KRWMAX,
          res.KROMAX,    res.EXPW,      res.EXPO,      res.SWC,   res.SORW,   YK};
}

// The Koval K-factor of the layer from its heterogeneity and viscosity ratio.
void compute_koval(const RESDAT& res, double& HFAC, double& EFAC, double& YK) {
  const double VISRAT = res.MU(2) / res.MU(3);  // oil to CO2 viscosity ratio
  HFAC = res.HKOV;
  if (res.VDP > 0) HFAC = std::pow(10.0, res.VDP / std::pow(1 - res.VDP, 0.2f));
  const double base = 0.22f * std::pow(VISRAT, 0.25) + (1.0 - 0.22f);
  const double square = base * base;
  EFAC = square * square;
  YK = HFAC * EFAC;
}

// The gravity factor of a three-dimensional pattern multiplies YK.
void apply_gravity(std::int32_t IRES, double DGRAV, double& FACT, double& YK) {
  if (IRES < 3) return;
  if (DGRAV > 0) {
    FACT = 0.565f * std::log10(DGRAV) + 0.87f;
    if (FACT < 1.0) FACT = 1.0;
    YK = YK * FACT;
  } else {
    FACT = 1.0;
  }
}

// The walk along one path: the current point, the values of the last point
// that got a velocity, and the stored count.
class Tracer {
 public:
  Tracer(std::int32_t IDIR, std::int32_t NPRINT, std::int32_t& NP, const RESDAT& res, double YK,
         std::int32_t& IERR, PATHS& paths, PHASE& phase, PathFlows::Path& kept, const CNTRL& cntrl,
         rt::Report& report)
      : IDIR_(IDIR), NPRINT_(NPRINT < 1 ? 1 : NPRINT), NP_(NP), res_(res), MU_QUARTER_(quarter_powers(res.MU)),
        YK_(YK), IERR_(IERR), paths_(paths), phase_(phase), kept_(kept), cntrl_(cntrl), report_(report) {}

  void run(double C2START, double C3START, double DELC);

 private:
  // The flows of the step from (C2_, C3_) with the neighbours EPSD away:
  // those kept when the path kept took the same step, otherwise worked out
  // (FLASH, then FFCOMP, at each mixture in turn) and kept. Either way the
  // split of the last mixture flashed is left in PHASE. Lasts until the next
  // step.
  const PathFlows::Step& flows_of_step(double EPSD);
  // Works out the flows of the mixture (c2, c3) into flow: FLASH, then
  // FFCOMP; the split is left in PHASE. False when FLASH's iteration failed
  // (its line is written).
  bool work_out_flow(double c2, double c3, PathFlows::Flow& flow);
  // Counts the point, prints its row (IOUT 10 or more) and stores it; false,
  // with the row printed but the count held at 200, when it is a 201st point.
  bool store_point();
  void end_path();   // the point left the square or is not mobile
  void terminate();  // no distinct real eigenvalues, no room, no direction, no steps left
  bool printing() const { return cntrl_.IOUT >= 10; }

  const std::int32_t IDIR_;
  const std::int32_t NPRINT_;
  std::int32_t& NP_;
  const RESDAT& res_;
  const rt::Array<double, 3> MU_QUARTER_;  // MU(i)^0.25, the same at every point of the path
  const double YK_;
  std::int32_t& IERR_;
  PATHS& paths_;
  PHASE& phase_;
  PathFlows::Path& kept_;
  const CNTRL& cntrl_;
  rt::Report& report_;

  std::size_t steps_ = 0;  // steps whose flows were asked for so far
  std::int32_t I_ = 1;  // step number
  double C2_ = 0, C3_ = 0;
  double LAMBDA_ = 0;  // velocity of the last point that got one
  double TIME_ = 0;    // its dimensionless time, 1 / LAMBDA (0 when LAMBDA is 0)
  double F2_ = 0, F3_ = 0;  // oil and CO2 flows of the point
  double RINC_ = 0;    // eigenvector ratio dC2/dC3 of the last step
};

// Takes the flows of flow into (f2, f3) as FFCOMP gives them: only when its
// flag is 0, the flows staying as they were otherwise; returns the flag.
std::int32_t take_flows(const PathFlows::Flow& flow, double& f2, double& f3) {
  if (flow.IFLAG == 0) {
    f2 = flow.FC2;
    f3 = flow.FC3;
  }
  return flow.IFLAG;
}

bool Tracer::work_out_flow(double c2, double c3, PathFlows::Flow& flow) {
  const FlashEnd flash = split_mixture(c2, c3, phase_);
  flow.V = flash.V;
  if (flash.failed) write_flash_failure(flash, report_);
  double SN1 = 0;  // normalised aqueous saturation
  double SN2 = 0;  // normalised oleic saturation
  FFCOMP(flow.IFLAG, SN1, SN2, res_.KRWMAX, res_.KROMAX, res_.EXPW, res_.EXPO, res_.SWC, res_.SORW,
         res_.MU, MU_QUARTER_, YK_, flow.FC2, flow.FC3, phase_);
  return !flash.failed;
}

const PathFlows::Step& Tracer::flows_of_step(double EPSD) {
  const std::size_t number = steps_++;
  bool found = false;  // the flows are those kept
  PathFlows::Step& step = kept_.find(number, C2_, C3_, found);
  if (found) {
    // The split of the last mixture flashed: the neighbour in C3, or the
    // point itself when it is not mobile.
    if (step.flows[0].IFLAG == 0) {
      set_split(C2_, C3_ + EPSD, step.flows[2].V, phase_);
    } else {
      set_split(C2_, C3_, step.flows[0].V, phase_);
    }
    return step;
  }
  bool failed = !work_out_flow(C2_, C3_, step.flows[0]);  // a flash failed and wrote its line
  if (step.flows[0].IFLAG == 0) {
    if (!work_out_flow(C2_ + EPSD, C3_, step.flows[1])) failed = true;
    if (!work_out_flow(C2_, C3_ + EPSD, step.flows[2])) failed = true;
  }
  // A step whose flash wrote its line is not kept, so the line comes again.
  return failed ? kept_.drop(number) : step;
}

bool Tracer::store_point() {
  NP_ = NP_ + 1;
  if (printing()) {
    report_.put("(1X,I6,6F11.4,F11.2,2F11.4)", NP_, C2_, C3_, phase_.C(2, 2),
                phase_.C(3, 2), phase_.S(2), LAMBDA_, TIME_, F2_, F3_);
  }
  if (NP_ > PATHS::NMAX) {
    NP_ = PATHS::NMAX;
    return false;
  }
  const int n = NP_;
  if (IDIR_ > 0) {
    paths_.C2F(n) = C2_;
    paths_.C3F(n) = C3_;
    paths_.S2F(n) = phase_.S(2);
    paths_.DVF(n) = LAMBDA_;
    paths_.F2F(n) = F2_;
    paths_.F3F(n) = F3_;
    paths_.DTC(n) = TIME_;
  } else {
    paths_.C2S(n) = C2_;
    paths_.C3S(n) = C3_;
    paths_.S2S(n) = phase_.S(2);
    paths_.DVS(n) = LAMBDA_;
    paths_.F2S(n) = F2_;
    paths_.F3S(n) = F3_;
    paths_.DTS(n) = TIME_;
  }
  return true;
}

void Tracer::end_path() {
  if (printing()) {
    report_.put("('0','***** NORMAL PATH END *****                    ',/,7X,"
                "'CURRENT OIL CONCENTRATION ...........',F10.4,'  FRACTN',/,7X,"
                "'CURRENT CO2 CONCENTRATION ...........',F10.4,'  FRACTN')",
                C2_, C3_);
  }
  if (C2_ < 0) C2_ = 0;
  if (C3_ < 0) C3_ = 0;
  if (C2_ > 1) C2_ = 1;
  if (C3_ > 1) C3_ = 1;
  // The clamped point carries the velocity and flows of the last point that
  // had them (none, all 0, at the first step).
  if (!store_point()) {
    terminate();
    return;
  }
  if (I_ == 1) {
    report_.put("('0','***** COMPOSITION PATH ENDS AT ITS FIRST POINT - CASE ABANDONED')");
    IERR_ = 1;
  }
}

void Tracer::terminate() {
  if (!printing()) return;
  report_.put("('0',/,/,1X,'***** NORMAL TERMINATION - C2 OR C3=0',/,7X,"
              "'ITERATIONS TO THIS POINT ............',I8,2X,'  IT    ',/,7X,"
              "'CURRENT OIL CONCENTRATION ...........',F10.4,'  FRACTN',/,7X,"
              "'CURRENT CO2 CONCENTRATION ...........',F10.4,'  FRACTN',/,7X,"
              "'INCREMENT RATIO .....................',1P,E12.3)",
              I_, C2_, C3_, RINC_);
}

void Tracer::run(double C2START, double C3START, double DELC) {
  const double EPSD = 1E-6f;  // perturbation of the forward differences
  C2_ = C2START;
  C3_ = C3START;
  double DC = DELC;  // step of the stepped concentration
  if (IDIR_ < 0) DC = IDIR_ * DELC / 2;

  double F2A = 0, F3A = 0;  // flows at C2 + EPSD
  double F2B = 0, F3B = 0;  // flows at C3 + EPSD
  for (;;) {
    if (C2_ > 1 || C2_ < 0 || C3_ > 1 || C3_ < 0) {
      end_path();
      return;
    }
    const PathFlows::Step& step = flows_of_step(EPSD);
    if (take_flows(step.flows[0], F2_, F3_) != 0) {
      end_path();
      return;
    }
    take_flows(step.flows[1], F2A, F3A);
    const std::int32_t IFLAG = take_flows(step.flows[2], F2B, F3B);
    const double A11 = (F2A - F2_) / EPSD;
    const double A12 = (F2B - F2_) / EPSD;
    const double A21 = (F3A - F3_) / EPSD;
    const double A22 = (F3B - F3_) / EPSD;

    const double DISCR = (A22 - A11) * (A22 - A11) + 4 * A21 * A12;
    if (!(DISCR > 0)) {
      terminate();
      return;
    }
    LAMBDA_ = (IDIR_ * std::sqrt(DISCR) + A22 + A11) / 2;
    TIME_ = LAMBDA_ == 0 ? 0.0 : 1 / LAMBDA_;

    if (I_ == 1 || I_ % NPRINT_ == 0) {
      if (!store_point()) {
        terminate();
        return;
      }
    }
    if (IFLAG != 0) return;

    RINC_ = (LAMBDA_ - A22) / A21;
    // A CO2 flow insensitive to the oil concentration leaves no direction.
    if (!std::isfinite(RINC_)) {
      terminate();
      return;
    }
    if (RINC_ >= 1) {
      C3_ = C3_ + DC / RINC_;
      C2_ = C2_ + DC;
    } else {
      C3_ = C3_ + DC;
      C2_ = C2_ + DC * RINC_;
    }
    I_ = I_ + 1;
    if (I_ > MAX_STEPS) {
      terminate();
      return;
    }
  }
}

}  // namespace

void PathFlows::Path::start(const Properties& properties, bool keeping) {
  keeping_ = keeping;
  if (std::memcmp(properties.data(), properties_.data(), sizeof properties_) == 0) return;
  properties_ = properties;
  steps_.clear();
}

PathFlows::Step& PathFlows::Path::find(std::size_t number, double C2, double C3, bool& found) {
  if (number < steps_.size()) {
    Step& step = steps_[number];
    found = same_bits(step.C2, C2) && same_bits(step.C3, C3);
    if (found) return step;
    if (keeping_) steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(number), steps_.end());
  }
  found = false;
  Step* step = &spare_;
  if (keeping_ && number == steps_.size() && number < kMaxSteps) {
    if (steps_.capacity() == 0) steps_.reserve(kMaxSteps);
    step = &steps_.emplace_back();
  }
  step->C2 = C2;
  step->C3 = C3;
  return *step;
}

PathFlows::Step& PathFlows::Path::drop(std::size_t number) {
  // Only a path that keeps has its step worked out at the end of those kept.
  if (keeping_ && number + 1 == steps_.size()) {
    spare_ = steps_.back();
    steps_.pop_back();
  }
  return spare_;
}

void CPATH(std::int32_t IDIR, std::int32_t IRES, std::int32_t NPRINT, std::int32_t& NP,
           double DGRAV, double& FACT, double C2START, double C3START, double DELC,
           const RESDAT& res, double& HFAC, double& EFAC, double& YK, std::int32_t& IERR,
           PATHS& paths, PHASE& phase, PathFlows& kept, const CNTRL& cntrl, rt::Report& report) {
  NP = 0;
  // The slow path of a layer reuses the K-factor its fast path fixed.
  if (!(IDIR == -1 && YK > 0)) {
    if (!(YK > 0)) compute_koval(res, HFAC, EFAC, YK);
    apply_gravity(IRES, DGRAV, FACT, YK);
  }
  if (YK < 1.5) YK = 1.5;

  if (cntrl.IOUT >= 10) {
    report.put("('1')");
    if (IDIR > 0) {
      report.put("(/,/,20X,'RESULTS SUMMARY - FAST PATH',/,20X,27('-'))");
    } else {
      report.put("(/,/,20X,'RESULTS SUMMARY - SLOW PATH',/,20X,27('-'))");
    }
    report.put("(7X,'    C2-OIL     C3-CO2     C(2,2)     C(3,2)    S(OLEIC)    DIM VEL    DIM "
               "TIME     FOIL       FCO2            ',/,7X,'  ---------  ---------  ---------  "
               "---------  ---------   ---------  ---------  ---------  ---------          ')");
  }

  PathFlows::Path& path = IDIR > 0 ? kept.fast : kept.slow;
  path.start(flow_properties(res, phase, YK), kept.keeping);
  Tracer tracer(IDIR, NPRINT, NP, res, YK, IERR, paths, phase, path, cntrl, report);
  tracer.run(C2START, C3START, DELC);
}

}  // namespace co2flood
