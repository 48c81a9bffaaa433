#include "tarvelon/blocks.h"

namespace tarvelon {
namespace {

using V = Variables;

const Input k{"Dose Kefalaio k:", "K", &V::k};
const Input r{"Dose epitokio r:", "R", &V::r};
const Input days{"Dose meres:", "Days", &V::days};
const Input years{"Dose eti pou tokizetai to kefalaio:", "N", &V::n};
const Input rates{"Dose epomeno epitokio:", "Epitokia", &V::pinepitokion};
const Input acquisition{"Dose aksia ktisis tou agathou,-->Ko:", "Aksia Ktisis", &V::k};
const Input resale{"Dose aksia metapolisis tou agathou,-->Kn", "Aksia Metapolisis", &V::Kn};
const Input use{"Dose ti diarkeia xrisis tou agathou,-->n:", "Diarkeia Xrisis", &V::n};

} // namespace

const std::vector<Block>& blocks()
{
    // clang-format off
    static const std::vector<Block> table{
        {"Option1", {k, r, days}, false,
         Worded{[](const V& v) { return tokos(v.k, v.r, v.days); }, "O tokos einai: t= ", "", "Tokos"}},
        {"Option2", {k, r, years}, false,
         Worded{[](const V& v) { return anatokismos(v.k, v.r, v.n); }, "O anatokismos einai: Kn= ", "", "Anatokismos"}},
        {"Option3", {years, rates}, false,
         Worded{[](const V& v) { return mesoepitokio(v.pinepitokion); }, "To meso epitokio einai: ME= ", "", "Meso Epitokio"}},
        {"Option4", {acquisition, resale, use}, false,
         Said{[](const V& v) { return posostoq(v.k, v.Kn, v.n); }}},
    };
    // clang-format on
    return table;
}

} // namespace tarvelon
