#!/usr/bin/env python3
"""Turns content/ into the packaged data folder: build.py OUTPUT_FOLDER

Every module in steps/ contributes jobs (see jobs.py). A job's output is kept under the digest of its inputs, in
KESTROW_CONTENT_CACHE or else beside the output folder. Generators can import from tools/content and from content.
"""

import functools
import hashlib
import importlib
import multiprocessing
import os
import shutil
import sys
import tempfile
import traceback
from pathlib import Path

from jobs import CONTENT, ROOT, TOOLS, ContentError

sys.path.append(str(CONTENT))

_pending = []  # Filled before the workers are forked, so that jobs may be closures.


def files_below(path):
    if not path.is_dir():
        return [path]
    return sorted(file for file in path.rglob("*") if file.is_file() and "__pycache__" not in file.parts)


@functools.lru_cache(maxsize=None)
def digest_of(path):
    digest = hashlib.sha1()
    for file in files_below(path):
        digest.update(os.path.relpath(file, ROOT if ROOT in file.parents else "/").encode() + b"\0" + file.read_bytes())
    return digest.hexdigest()


def describe(name, error):
    return f"content: {name}: {error if isinstance(error, ContentError) else traceback.format_exc()}"


def collect(cache, faults):
    """Answers every job with the folder of its output."""
    found = []
    for step in sorted((TOOLS / "steps").glob("*.py")):
        try:
            for job in importlib.import_module(f"steps.{step.stem}").jobs():
                key = job.name + "".join(digest_of(Path(path)) for path in [step, *job.inputs])
                found.append((job, cache / hashlib.sha1(key.encode()).hexdigest()))
        except Exception as error:
            faults.append(describe(step.name, error))
    return found


def run_pending(index):
    job, folder = _pending[index]
    scratch = Path(tempfile.mkdtemp(dir=folder.parent))
    try:
        job.run(scratch)
        if not folder.exists():  # Another build that shares the cache may have been quicker.
            scratch.rename(folder)
    except Exception as error:
        return None if folder.exists() else describe(job.name, error)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def publish(found, output, faults):
    """Makes the output folder hold exactly the jobs' files."""
    sources = {}
    for job, folder in found:
        for file in files_below(folder) if folder.exists() else []:
            name = file.relative_to(folder)
            if name in sources:
                faults.append(f"content: {job.name}: another job also writes {name}")
            sources[name] = file
    output.mkdir(parents=True, exist_ok=True)
    for file in files_below(output):
        source = sources.get(file.relative_to(output))
        if source is None and not faults or source is not None and not file.samefile(source):
            file.unlink()
    for name, source in sources.items():
        target = output / name
        if not target.exists():
            target.parent.mkdir(parents=True, exist_ok=True)
            try:
                os.link(source, target)
            except OSError:
                shutil.copyfile(source, target)


def main():
    output = Path(sys.argv[1]).resolve()
    cache = Path(os.environ.get("KESTROW_CONTENT_CACHE") or output.parent.parent / "content-cache")
    cache.mkdir(parents=True, exist_ok=True)
    faults = []
    found = collect(cache, faults)
    _pending.extend(entry for entry in found if not entry[1].exists())
    if _pending:
        with multiprocessing.get_context("fork").Pool() as pool:
            faults += filter(None, pool.map(run_pending, range(len(_pending)), chunksize=1))
    publish(found, output, faults)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
