// Reading a message's body.
#include "lsp/messages.h"

#include <climits>
#include <cmath>

#include "lsp/json_scan.h"

namespace {

// A caller that has already read the id passes it on; before that it stays null. The method stays
// empty and `answered` keeps its default, true.
incoming refused(int code, std::string text, json id = nullptr)
{
    incoming m;
    m.error = code;
    m.error_text = std::move(text);
    m.id = std::move(id);
    return m;
}

int clamped(const json& number)
{
    // Unsigned is asked first because is_number_integer is true for unsigned values too, and one
    // beyond long long would come out negative in the branch below.
    if (number.is_number_unsigned())
        return number.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)
                   ? INT_MAX
                   : number.get<int>();
    if (number.is_number_integer()) {
        long long n = number.get<long long>();
        return n < 0 ? 0 : n > INT_MAX ? INT_MAX : static_cast<int>(n);
    }
    if (number.is_number_float()) {
        double d = number.get<double>();
        // The bounds are checked before the cast, which is undefined for a double that int cannot
        // hold; 2.7 gives 2, -0.5 gives 0.
        return !(d > 0) ? 0 : d >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(d);
    }
    // Not a number: the error that the params' other faults give.
    return number.get<int>();
}

} // namespace

std::string json_text(const json& value)
{
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

incoming read_message(const std::string& body)
{
    json_scan scan;
    std::size_t end = 0;
    // The status is not looked at: a body that is broken, cut short or followed by more bytes is
    // left for the parse to reject.
    scan_json(scan, body.data(), 0, body.size(), end);
    if (scan.deepest > json_depth_limit)
        return refused(invalid_request, "the message nests deeper than " +
                                            std::to_string(json_depth_limit) + " levels");
    incoming m;
    m.mended = scan.odd_text;
    try {
        // The parse throws on lone surrogates and ill-formed UTF-8, so such a body is mended
        // first; its id and method can then still be read.
        m.message = json::parse(m.mended ? json_with_characters(body) : body);
    } catch (const json::exception& e) {
        return refused(parse_error, std::string("the message is no JSON: ") + e.what());
    }
    json& message = m.message;
    if (!message.is_object())
        return refused(invalid_request, "a message is a JSON object");
    auto id = message.find("id");
    m.has_id = id != message.end();
    if (m.has_id) {
        if (!id->is_number_integer() && !id->is_string() && !id->is_null())
            return refused(invalid_request, "the id of a request is a number or a string");
        m.id = *id;
    }
    auto method = message.find("method");
    if (method == message.end()) {
        // A response to a request of the server's: it sends none.
        if (m.has_id && (message.contains("result") || message.contains("error")))
            return m;
        return refused(invalid_request, "a request names its method", m.id);
    }
    auto params = message.find("params");
    if (params != message.end() && params->is_null())
        message.erase(params);
    // The erase made the iterator invalid, so the member is looked up again.
    params = message.find("params");
    if (!method->is_string() ||
        (params != message.end() && !params->is_object() && !params->is_array())) {
        incoming fault = refused(invalid_request, "the method is a string, the params an object", m.id);
        // Without an id there is nothing to address an answer to.
        fault.answered = m.has_id;
        return fault;
    }
    m.method = method->get<std::string>();
    // A notification passes here with U+FFFD in its strings and `mended` set.
    if (m.mended && m.has_id)
        return refused(invalid_params,
                       "the request holds an escaped UTF-16 surrogate without its other half, "
                       "or bytes that are no UTF-8",
                       m.id);
    return m;
}

json& params_of(incoming& m)
{
    // The reference returned points into `m.message` and lives no longer than it.
    auto params = m.message.find("params");
    if (params == m.message.end())
        return m.message["params"] = json::object();
    return *params;
}

lsp_position position_of(const json& position)
{
    // at() throws where a member is missing.
    return {clamped(position.at("line")), clamped(position.at("character"))};
}
