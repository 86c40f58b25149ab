"""The extension belvrano._belvrano, built from the engine's own sources in ../number (the same
list that number/CMakeLists.txt builds the library from), so a wheel needs nothing but Python."""

import re
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

here = Path(__file__).resolve().parent
root = here.parent
cmake = (root / "number" / "CMakeLists.txt").read_text()
engine = re.search(r"add_library\(belvrano_number STATIC\s+([^)]*)\)", cmake).group(1).split()


class ParallelBuildExt(build_ext):
    """Compiles the sources of the one extension side by side, not one after the other."""

    def build_extension(self, ext):
        compiler = self.compiler
        original = compiler._compile

        def compile_all(sources, output_dir=None, macros=None, include_dirs=None, debug=0, extra_preargs=None,
                        extra_postargs=None, depends=None):
            macros, objects, extra, pp_opts, build = compiler._setup_compile(
                output_dir, macros, include_dirs, sources, depends, extra_postargs)
            cc_args = compiler._get_cc_args(pp_opts, debug, extra_preargs)
            with ThreadPoolExecutor() as pool:
                list(pool.map(lambda obj: original(obj, *build[obj], cc_args, extra, pp_opts), objects))
            return objects

        compiler.compile = compile_all
        super().build_extension(ext)


setup(
    cmdclass={"build_ext": ParallelBuildExt},
    ext_modules=[
        Extension(
            "belvrano._belvrano",
            sources=["ext/_belvrano.cpp"] + [f"../number/{source}" for source in engine],
            include_dirs=[str(root)],
            language="c++",
            extra_compile_args=["-std=c++20", "-fvisibility=hidden", "-fvisibility-inlines-hidden"],
            # Only PyInit__belvrano leaves the module: no engine or libstdc++ symbol meets another copy.
            extra_link_args=["-Wl,--version-script=" + str(here / "ext.map")],
            depends=[str(p) for p in (root / "number").glob("*.h")],
        )
    ],
)
