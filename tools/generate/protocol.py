"""Turns src/protocol/schema/*.schema into C++ (see docs/protocol.md). Only outputs that changed are rewritten."""
import argparse
import re
import sys
from dataclasses import dataclass, field
from pathlib import Path

# For each wire kind: the C++ type of a member, and the fewest bytes that it takes on the wire.
KINDS = {"Int": ("int", 4), "UInt": ("std::uint32_t", 4), "Short": ("int", 2), "Char": ("int", 1),
         "StringUInt": ("std::string", 4)}
COUNT_KINDS = ("Int", "Short", "Char")
COMPARISONS = {"==": "Equal", ">": "Greater"}
NOTICE = "// Generated from src/protocol/schema by tools/generate/protocol.py. Do not edit.\n"

OPENING = re.compile(r"(record|message|family)\s+(\w+)(?:\s*=\s*(\d+))?\s*\{\s*(\})?")
CONSTANT = re.compile(r"(const\s+)?(\w+)\s*=\s*(-?\d+)")
FIELD = re.compile(r"(\w+)(?:\[(\w+)\])?\s+(\w+)(?:\s+if\s+(\w+)\s*(==|>)\s*(-?\w+))?")


class SchemaError(Exception):
    def __init__(self, where, problem):
        super().__init__(f"{where}: {problem}")


@dataclass
class Field:
    type: str
    count: str | None  # for a list: the field that says how long it is
    name: str
    tested: str | None  # for a conditional record: the field that decides, the comparison and its operand
    comparison: str | None
    operand: str | None
    comment: list
    where: str


@dataclass
class Class:
    name: str
    id: int | None  # None for a record
    feature: str
    comment: list
    where: str
    fields: list = field(default_factory=list)

    def index_of(self, name):
        return next((index for index, each in enumerate(self.fields) if each.name == name), None)

    def list_counted_by(self, count):
        return next((each for each in self.fields if each.count == count.name), None)

    def members(self):
        return [each for each in self.fields if not self.list_counted_by(each)]

    def records(self):
        return sorted({each.type for each in self.fields if each.type not in KINDS})


@dataclass
class Constant:
    name: str
    value: int
    comment: list
    where: str


def claim(taken, key, item, what):
    if key in taken:
        raise SchemaError(item.where, f"{what} is already used at {taken[key].where}")
    taken[key] = item


class Schema:
    def __init__(self, paths):
        self.classes, self.messages, self.constants, self.families = {}, {}, {}, {}
        for path in paths:
            self.read(path)
        for each in self.classes.values():
            self.check(each)
        for each in self.classes.values():
            self.smallest_size(each)

    def read(self, path):
        block, comment = None, []
        for number, line in enumerate(path.read_text().splitlines(), 1):
            where = f"{path}:{number}"
            code, _, remark = (part.strip() for part in line.partition("#"))
            comment = comment + [remark] if remark else comment if code else []
            if not code:
                continue
            if block is None and (match := OPENING.fullmatch(code)):
                block = self.open_block(match, path.stem, comment, where)
            elif block is not None and code == "}":
                block = None
            elif isinstance(block, Class) and (match := FIELD.fullmatch(code)):
                block.fields.append(Field(*match.groups(), comment, where))
            elif not isinstance(block, Class) and (match := CONSTANT.fullmatch(code)) and (block is None) == bool(match[1]):
                self.add_constant(Constant(match[2], int(match[3]), comment, where), block)
            else:
                raise SchemaError(where, f"cannot read '{code}'")
            comment = []
        if block is not None:
            raise SchemaError(where, "a '}' is missing")

    def open_block(self, match, feature, comment, where):
        """Answers a Class, the name of a family, or None for a block that ends on its own line."""
        keyword, name, number, closed = match.groups()
        if (keyword == "message") != (number is not None):
            raise SchemaError(where, "every message has an id, and nothing else has")
        block = name
        if keyword != "family":
            block = Class(name, None if number is None else int(number), feature, comment, where)
            claim(self.classes, name, block, f"the name {name}")
        if keyword == "message":
            if block.id > 0xFFFF:
                raise SchemaError(where, f"the id {block.id} does not fit in 16 bits")
            claim(self.messages, block.id, block, f"the id {block.id}")
        return None if closed else block

    def add_constant(self, constant, family):
        if not -2**31 <= constant.value < 2**31:
            raise SchemaError(constant.where, f"{constant.value} does not fit in an Int")
        claim(self.constants, constant.name, constant, f"the name {constant.name}")
        if family:
            claim(self.families, (family, constant.value), constant, f"the {family} {constant.value}")

    def check(self, owner):
        earlier, counts = {}, {}

        def need_number(each, name):
            if name not in earlier or earlier[name].type not in COUNT_KINDS or earlier[name].count:
                raise SchemaError(each.where, f"{name} is not an earlier Int, Short or Char")

        for each in owner.fields:
            if each.type not in KINDS and (each.type not in self.classes or self.classes[each.type].id is not None):
                raise SchemaError(each.where, f"{each.type} is neither a wire kind nor a record")
            if each.count:
                need_number(each, each.count)
                claim(counts, each.count, each, f"the count {each.count}")
            if each.tested:
                need_number(each, each.tested)
                if each.count or each.type in KINDS or owner.list_counted_by(earlier[each.tested]):
                    raise SchemaError(each.where, "only a single record can be conditional, and not on a count")
                if each.operand not in self.constants and not re.fullmatch(r"-?\d+", each.operand):
                    raise SchemaError(each.where, f"there is no constant {each.operand}")
            claim(earlier, each.name, each, f"the name {each.name}")
        if owner.id is None and not owner.fields:
            raise SchemaError(owner.where, "a record needs a field")

    def smallest_size(self, owner, enclosing=()):
        """The fewest bytes that the class takes on the wire."""
        if owner.name in enclosing:
            raise SchemaError(owner.where, f"{owner.name} contains itself")
        size = 0
        for each in owner.fields:
            one = (KINDS[each.type][1] if each.type in KINDS
                   else self.smallest_size(self.classes[each.type], (*enclosing, owner.name)))
            size += 0 if each.count or each.tested else one
        return size

    def features(self):
        features = {}
        for each in self.classes.values():
            features.setdefault(each.feature, []).append(each)
        return features


def documentation(comment, indent=""):
    return "".join(f"{indent}/// {line}\n" for line in comment)


def includes(paths):
    return "".join(f'#include "protocol/{path}.h"\n' for path in paths)


def record_includes(names):
    return includes(["Type", *(f"records/{name}" for name in sorted(set(names)))])


def in_namespace(body, name="brim::proto"):
    return f"\nnamespace {name} {{\n\n{body}\n}} // namespace {name}\n"


def member_type(each):
    one = KINDS[each.type][0] if each.type in KINDS else f"proto::{each.type}"
    return f"std::vector<{one}>" if each.count else f"std::optional<{one}>" if each.tested else one


def struct(owner):
    text = f"{documentation(owner.comment)}struct {owner.name} {{\n"
    for each in owner.members():
        is_number = each.type in KINDS and each.type != "StringUInt" and not each.count
        text += f"{documentation(each.comment, '    ')}    {member_type(each)} {each.name}{' = 0' * is_number};\n"
    text += f"\n    bool operator==(const {owner.name}&) const = default;\n    static const Type kType;\n"
    if owner.id is not None:
        text += f"    static constexpr ProtocolCommandID proto_cmd_id{{{owner.id}}};\n"
    return text + "};\n"


def field_entry(schema, owner, each):
    parts = [f'.name = "{each.name}"', f".kind = Kind::{each.type if each.type in KINDS else 'Record'}"]
    counted = owner.list_counted_by(each)
    shape = "Count" if counted else "List" if each.count else "Conditional" if each.tested else "Single"
    parts += [f".shape = Shape::{shape}", f".offset = offsetof({owner.name}, {(counted or each).name})"]
    if each.type not in KINDS:
        parts.append(f".record = &{each.type}::kType")
    if counted or each.count or each.tested:
        parts.append(f".container = &kContainer<{member_type(counted or each)}>")
    if each.count or each.tested:
        parts.append(f".decider = {owner.index_of(each.count or each.tested)}")
    if each.tested:
        operand = schema.constants[each.operand].value if each.operand in schema.constants else each.operand
        parts += [f".comparison = Comparison::{COMPARISONS[each.comparison]}", f".operand = {operand}"]
    return f"    {{{', '.join(parts)}}},\n"


def description(schema, owner):
    name, text = owner.name, ""
    parts = [f'.name = "{name}"', f".size = sizeof({name})", f".smallestWireSize = {schema.smallest_size(owner)}"]
    if owner.fields:
        entries = "".join(field_entry(schema, owner, each) for each in owner.fields)
        text = f"constexpr Field k{name}Fields[] = {{\n{entries}}};\n"
        parts.append(f".fields = k{name}Fields")
    if owner.fields and all(each.type in ("Int", "UInt") and not each.count for each in owner.fields):
        parts.append(".isAllWords = true")
    if owner.id is not None:
        parts.append(f".id = {name}::proto_cmd_id")
    parts += [f".construct = construct<{name}>", f".destroy = destroy<{name}>"]
    return f"{text}constinit const Type {name}::kType = {{{', '.join(parts)}}};\n"


def outputs(schema):
    """Pairs of a path and its text."""
    header = NOTICE + "#pragma once\n"
    for feature, classes in schema.features().items():
        records = [each for each in classes if each.id is None]
        messages = [each for each in classes if each.id is not None]
        for each in records:
            yield f"records/{each.name}.h", f"{header}\n{record_includes(each.records())}{in_namespace(struct(each))}"
        needed = [each.name for each in records] + [name for each in messages for name in each.records()]
        yield f"{feature}.h", f"{header}\n{record_includes(needed)}" + in_namespace("\n".join(map(struct, messages)))
        tables = "\n".join(description(schema, each) for each in classes)
        yield f"{feature}.cpp", f"{NOTICE}{includes([feature, 'describe'])}{in_namespace(tables)}"

    constants = "".join(f"{documentation(each.comment)}inline constexpr int {each.name} = {each.value};\n"
                        for each in schema.constants.values())
    yield "ProtocolConst.h", (header + in_namespace(constants, "brim::proto::ProtocolConst")
                              + in_namespace("namespace ProtocolConst = proto::ProtocolConst;\n", "brim"))

    messages = [schema.messages[number] for number in sorted(schema.messages)]
    ids = "".join(f"    {each.name} = {each.id},\n" for each in messages)
    yield "ProtocolCommandID.h", (f"{header}\n{includes(['Type'])}"
                                  + in_namespace(f"enum class ProtocolCommandID : std::uint16_t {{\n{ids}}};\n"))
    entries = "".join(f"    &{each.name}::kType,\n" for each in messages)
    records = "".join(f"    &{name}::kType,\n" for name in sorted(schema.classes) if schema.classes[name].id is None)
    yield "registry.cpp", (NOTICE + includes(["Protocol", *schema.features()]) + in_namespace(
        f"constexpr const Type* kMessages[] = {{\n{entries}}};\n\n"
        f"constexpr const Type* kRecords[] = {{\n{records}}};\n\n"
        "std::span<const Type* const> Protocol::messages() {\n    return kMessages;\n}\n\n"
        "std::span<const Type* const> Protocol::records() {\n    return kRecords;\n}\n"))


def write(folder, files):
    wanted = {folder / name: text for name, text in files}
    for stale in [path for path in folder.rglob("*") if path.is_file() and path not in wanted]:
        stale.unlink()
    for path, text in wanted.items():
        if not path.exists() or path.read_text() != text:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="a folder that holds nothing else")
    parser.add_argument("schemas", type=Path, nargs="+")
    arguments = parser.parse_args()
    try:
        write(arguments.out, outputs(Schema(sorted(arguments.schemas))))
    except SchemaError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
