# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading and writing OpenFOAM ASCII files for the case tests.

parse(text) turns a dictionary file into nested Python values: dictionaries
become dicts (keyword -> list of values), lists become lists, numbers
floats, the rest strings.  field(entry) makes a numpy array of a field
entry ("uniform x" or "nonuniform List<T> n(...)").
"""

import os
import re
import shutil
import subprocess
import tempfile

import numpy as np

_TOKEN = re.compile(r'"[^"]*"|[(){};\[\]]|[^\s(){};\[\]"]+')


def _tokens(text):
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"//[^\n]*", " ", text)
    return _TOKEN.findall(text)


def _value(tok):
    try:
        return float(tok)
    except ValueError:
        return tok.strip('"')


def _parseList(toks, i):
    out = []
    while toks[i] != ")":
        if toks[i] == "(":
            sub, i = _parseList(toks, i + 1)
            out.append(sub)
        elif toks[i] == "{":
            sub, i = _parseDict(toks, i + 1, "}")
            out.append(sub)
            i += 1
        else:
            out.append(_value(toks[i]))
            i += 1
    return out, i + 1


def _parseDict(toks, i, end):
    out = {}
    while i < len(toks) and toks[i] != end:
        key = toks[i].strip('"')
        i += 1
        if toks[i] == "{":
            out[key], i = _parseDict(toks, i + 1, "}")
            i += 1
            continue
        vals = []
        while toks[i] != ";":
            if toks[i] == "(":
                sub, i = _parseList(toks, i + 1)
                vals.append(sub)
            elif toks[i] == "[":
                j = toks.index("]", i)
                vals.append(toks[i:j + 1])
                i = j + 1
            else:
                vals.append(_value(toks[i]))
                i += 1
        out[key] = vals
        i += 1
    return out, i


def parse(text):
    """Dictionary file contents as a dict"""
    return _parseDict(_tokens(text), 0, None)[0]


def parseList(text):
    """A list file (points, faces, owner, boundary) as a list"""
    toks = _tokens(text)
    start = toks.index("FoamFile")
    depth, i = 0, start + 1
    while True:
        depth += toks[i] == "{"
        depth -= toks[i] == "}"
        i += 1
        if depth == 0:
            break
    while toks[i] != "(":
        i += 1
    return _parseList(toks, i + 1)[0]


def read(path):
    with open(path) as f:
        return parse(f.read())


def field(entry, n=None):
    """numpy array of a field entry; a uniform value repeated n times"""
    if entry[0] == "uniform":
        v = np.array(entry[1], dtype=float)
        return v if n is None else np.array([v] * n)
    data = entry[-1]
    return np.array(data, dtype=float)


def fieldText(values):
    """A nonuniform field entry of scalars or vectors/tensors"""
    values = np.asarray(values, dtype=float)
    kind = {1: "scalar", 3: "vector", 6: "symmTensor", 9: "tensor"}[
        1 if values.ndim == 1 else values.shape[1]]
    if values.ndim == 1:
        items = "\n".join("%.17g" % v for v in values)
    else:
        items = "\n".join(
            "(" + " ".join("%.17g" % c for c in row) + ")" for row in values)
    return "nonuniform List<%s> %d\n(\n%s\n)" % (kind, len(values), items)


def header(cls, obj):
    return ("FoamFile\n{\n    version 2.0;\n    format ascii;\n"
            "    class %s;\n    object %s;\n}\n\n" % (cls, obj))


def writeFile(case, rel, cls, body):
    path = os.path.join(case, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(header(cls, os.path.basename(rel)) + body + "\n")


def run(case, log, *cmd, np_=1, ok=True, where=None, env=None):
    """Run cmd in the case (in parallel on np_ ranks), output to log in the
    case; from the directory where with -case when given, with the
    variables of env added to the environment.  With ok the command must
    succeed; returns (status, log text)."""
    cmd = list(cmd)
    if where:
        cmd += ["-case", case]
    if np_ > 1:
        cmd = ["mpirun", "-np", str(np_), "--oversubscribe"] + cmd + \
            ["-parallel"]
    where = where or case
    env = dict(os.environ, PWD=where, **(env or {}))
    with open(os.path.join(case, log), "w") as f:
        status = subprocess.call(cmd, cwd=where, stdout=f, env=env,
                                 stderr=subprocess.STDOUT)
    with open(os.path.join(case, log)) as f:
        text = f.read()
    if ok and status != 0:
        print("FAILED: %s in %s\n%s" % (" ".join(cmd), case,
                                          "\n".join(text.splitlines()[-30:])))
        raise SystemExit(1)
    return status, text


def boundaryPatches(case, proc=""):
    """{patch name: (startFace, nFaces)} of a (processor) mesh"""
    path = os.path.join(case, proc, "constant", "polyMesh", "boundary")
    with open(path) as f:
        items = parseList(f.read())
    out = {}
    for name, d in zip(items[0::2], items[1::2]):
        out[name] = (int(d["startFace"][0]), int(d["nFaces"][0]))
    return out


def procPatchFaces(case, proc):
    """{patch name: indices of the processor's patch faces in the whole
    mesh's patch} from the decomposition addressing"""
    with open(os.path.join(case, proc, "constant", "polyMesh",
                           "faceProcAddressing")) as f:
        addr = np.abs(np.array(parseList(f.read()), dtype=int)) - 1
    whole = boundaryPatches(case)
    out = {}
    for name, (start, n) in boundaryPatches(case, proc).items():
        if name in whole:
            out[name] = addr[start:start + n] - whole[name][0]
    return out


def scratch(source, name):
    """A temporary copy of the case folder source; removed at exit unless
    VELMORA_KEEP_TEST_CASES is set"""
    import atexit
    work = tempfile.mkdtemp(prefix="velmora-%s-" % name)
    if not os.environ.get("VELMORA_KEEP_TEST_CASES"):
        atexit.register(shutil.rmtree, work, True)
    case = os.path.join(work, name)
    shutil.copytree(source, case)
    return case


def caseParameters(defaults, given):
    """The defaults of a case writer updated with the given parameters; an
    unknown name is an error (a misspelt parameter would otherwise be
    ignored)"""
    unknown = set(given) - set(defaults)
    if unknown:
        raise KeyError("unknown case parameters %s" % sorted(unknown))
    p = dict(defaults)
    p.update(given)
    return p
