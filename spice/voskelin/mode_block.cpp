#include "spice/voskelin/mode_block.hpp"

#include <string>

#include "common/fatal_error.hpp"
#include "common/math/arithmetic.hpp"
#include "spice/netlist.hpp"

namespace mtl::voskelin {
namespace {

using Node = std::string;

class ModeBlock {
 public:
  ModeBlock(OutputFile& out, int number, const DrivenMode& mode)
      : out_(out), number_(number), mode_(mode) {}

  void write() {
    out_.line("**********LINE  ", I<2>(number_));
    write_travelling_waves();
    write_delay("3", field_port, field_after_TD_, mode_.TD);
    if (mode_.TZ == mode_.TD) {
      write_sources_for_wave_in_step();
    } else if (mode_.TZ == 0) {
      write_sources_for_broadside_wave();
    } else {
      write_sources_for_oblique_wave();
    }
  }

 private:
  /// An end sends out twice its voltage less the wave that arrives there.
  void write_travelling_waves() {
    write_element(out_, name("RL"), near_, near_source_, E<12, 5>(mode_.ZC));
    write_element(out_, name("RR"), far_, far_source_, E<12, 5>(mode_.ZC));
    write_delay("1", leaving_far_, reaching_near_, mode_.TD);
    write_element(out_, name("E1"), leaving_far_, "0", "POLY(2)",  //
                  voltage(far_), voltage(far_source_, far_), "0", "1", "-1");
    write_delay("2", leaving_near_, reaching_far_, mode_.TD);
    write_element(out_, name("E2"), leaving_near_, "0", "POLY(2)",  //
                  voltage(near_), voltage(near_, near_source_), "0", "1", "1");
  }

  /// Each source is the field's mean rate of change over the times at which its parts set out.
  void write_sources_for_oblique_wave() {
    write_delay("4", field_port, field_after_TD_TZ_, mode_.TD + mode_.TZ);
    write_delay("5", field_port, field_after_TZ_, mode_.TZ);
    write_near_source(field_after_TD_TZ_);
    write_far_source(field_after_TZ_);
  }

  /// The wave meets the whole line at once, and SPICE takes no delay of zero.
  void write_sources_for_broadside_wave() {
    write_near_source(field_after_TD_);
    write_far_source(field_port);
  }

  /// The wave keeps pace with the mode, so the far end's mean rate of change becomes a derivative:
  /// the voltage across an inductor of 1 H.
  void write_sources_for_wave_in_step() {
    write_delay("4", field_port, field_after_TD_TZ_, mode_.TD + mode_.TZ);
    write_element(out_, name("G"), "0", field_derivative_, field_after_TD_, "0", "1");
    write_element(out_, name("L"), field_derivative_, "0", "1");
    if (mode_.TD == 0) throw FatalError{"The line has no delay: TOTLEN must not be 0"};
    write_near_source(field_after_TD_TZ_);
    write_element(out_, name("ER"), far_source_, "0", "POLY(2)",  //
                  voltage(reaching_far_), voltage(field_derivative_));
    write_element(out_, "+", "0", "1", E<12, 5>(-mode_.W2));
  }

  void write_near_source(const Node& field_after_TD_TZ) {
    const Real KL = checked(mode_.W1 / (mode_.TD + mode_.TZ), "KL = W1/(TD + TZ)");
    write_source("EL", near_source_, reaching_near_, KL, field_port, field_after_TD_TZ);
  }

  void write_far_source(const Node& field_after_TZ) {
    const Real KR = checked(mode_.W2 / (mode_.TD - mode_.TZ), "KR = W2/(TD - TZ)");
    write_source("ER", far_source_, reaching_far_, KR, field_after_TD_, field_after_TZ);
  }

  /// V(node) = V(arriving) + gain (V(plus) - V(minus))
  void write_source(const char* letters, const Node& node, const Node& arriving, Real gain,
                    const Node& plus, const Node& minus) {
    write_element(out_, name(letters), node, "0", "POLY(3)",  //
                  voltage(arriving), voltage(plus), voltage(minus));
    write_element(out_, "+", "0", "1", E<12, 5>(gain), E<12, 5>(-gain));
  }

  /// An ideal line closed by its own impedance, whose output is its input delayed.
  void write_delay(const std::string& digit, const Node& input, const Node& output, Real delay) {
    write_element(out_, name("T" + digit), input, "0", output, "0",  //
                  "Z0=" + E<12, 5>(mode_.ZC), "TD=" + E<12, 5>(delay));
    write_element(out_, name("R" + digit), output, "0", E<12, 5>(mode_.ZC));
  }

  std::string name(const std::string& prefix) const {
    return prefix + NODE(near_end.port, number_);
  }

  OutputFile& out_;
  const int number_;
  const DrivenMode mode_;

  const Node near_ = NODE(near_end.modal, number_);
  const Node far_ = NODE(far_end.modal, number_);
  const Node near_source_ = NODE(700, number_);
  const Node far_source_ = NODE(800, number_);
  const Node leaving_far_ = NODE(910, number_);
  const Node reaching_near_ = NODE(920, number_);
  const Node leaving_near_ = NODE(930, number_);
  const Node reaching_far_ = NODE(940, number_);
  const Node field_after_TD_ = NODE(950, number_);
  const Node field_after_TD_TZ_ = NODE(960, number_);
  const Node field_after_TZ_ = NODE(970, number_);
  const Node field_derivative_ = NODE(980, number_);  ///< of the field after TD
};

}  // namespace

void write_mode_block(OutputFile& out, int number, const DrivenMode& mode) {
  ModeBlock{out, number, mode}.write();
}

}  // namespace mtl::voskelin
