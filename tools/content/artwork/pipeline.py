"""The whole way from content/art to sheets, doing only what the store does not hold yet."""
from concurrent.futures import ThreadPoolExecutor

from artwork import raster, sources
from artwork.sheets import sheets_of
from artwork.store import ArtError

INDEX = "art/frames.index"


def in_parallel(work, items, jobs):
    """Threads suffice: the time goes into other programs and zlib."""
    with ThreadPoolExecutor(jobs) as pool:
        return list(pool.map(work, items))


def collect(folders, store, jobs):
    """The frames of each folder by its name, and the documents of all."""
    files = [(folder.name, path) for folder in folders for path in sources.source_files(folder)]
    harvests = in_parallel(lambda file: sources.harvest(file[1], store), files, jobs)
    frames, documents, origins = {}, {}, {}
    for (feature, path), harvest in zip(files, harvests):
        for name in [frame.name for frame in harvest.frames] + list(harvest.documents):
            if name in origins:
                raise ArtError(f"{name} is made by both {sources.shown(origins[name])} and {sources.shown(path)}")
            origins[name] = path
        frames.setdefault(feature, []).extend(harvest.frames)
        documents |= harvest.documents
    return frames, documents


def render_missing(frames, store, jobs):
    wanted = {raster.pixels_key(frame): frame for frame in frames}
    missing = sorted((frame for key, frame in wanted.items() if not store.has(key)), key=lambda frame: -frame.width * frame.height)
    # Asked again at each turn, because another checkout may be rendering the same pictures.
    in_parallel(lambda frame: store.has(raster.pixels_key(frame)) or raster.render(frame, store), missing, jobs)


def make_resources(art_folder, store, jobs):
    """Answers, for each file of the resource folder, the key under which the store now holds it."""
    frames, documents = collect(sorted(path for path in art_folder.iterdir() if path.is_dir()), store, jobs)
    sheets = [sheet for feature in frames for sheet in sheets_of(feature, frames[feature])]
    keys = {sheet.path: sheet.key() for sheet in sheets}
    stale = [sheet for sheet in sheets if not store.has(keys[sheet.path])]
    render_missing([frame for sheet in stale for frame, _, _ in sheet.placed], store, jobs)
    in_parallel(lambda sheet: sheet.compose(store), stale, jobs)
    index = "".join(line + "\n" for sheet in sheets for line in sheet.index_lines())
    return keys | documents | {INDEX: store.keep(index.encode())}
