/// <reference types="node" />

/**
 * Parses a source and returns its serialised tree. Syntax errors don't throw: they are diagnostics in the result.
 *
 * The options word is 0 for all defaults. Otherwise bit 0 is set, and each field holds 0 for its default or the number
 * of a value:
 *
 * | bits  | field          | values                                             | default |
 * |-------|----------------|----------------------------------------------------|---------|
 * | 1-3   | sourceType     | 1 Module, 2 Script, 3 CommonJs, 4 Unambiguous      | Module  |
 * | 4-6   | lang           | 1 Js, 2 Ts, 3 Jsx, 4 Tsx, 5 Dts                    | Js      |
 * | 7-8   | preserveParens | 1 false, 2 true                                    | true    |
 * | 9-10  | commentMode    | 1 All, 2 None                                      | All     |
 * | 11-12 | semantic       | 1 false, 2 true                                    | false   |
 *
 * @param source The text as UTF-8. It is read in place, and the result refers to it by byte offsets.
 * @param sourceLengthUtf16 The `length` of the same text as a JavaScript string.
 * @param options The options word.
 * @throws An Error with the `code` "InvalidArg" or "NumberExpected" for a wrong argument, or "GenericFailure" for a
 *   source that is too large.
 */
export function parseSync(source: Buffer, sourceLengthUtf16: number, options: number): Buffer;

/** The source type that a file's extension calls for. */
export function sourceTypeFromPath(path: string): Exclude<SourceType, 'script'>;

/** The language that a file's extension calls for; "js" for any unknown one. */
export function langFromPath(path: string): Lang;

/** Whether comments are collected. */
export const CommentMode: { All: 'all'; None: 'none' };
export type CommentMode = (typeof CommentMode)[keyof typeof CommentMode];

/** "dts" is a TypeScript declaration file. */
export const Lang: { Js: 'js'; Ts: 'ts'; Jsx: 'jsx'; Tsx: 'tsx'; Dts: 'dts' };
export type Lang = (typeof Lang)[keyof typeof Lang];

/** "unambiguous" lets the source decide between the other three. */
export const SourceType: { Module: 'module'; Script: 'script'; CommonJs: 'commonjs'; Unambiguous: 'unambiguous' };
export type SourceType = (typeof SourceType)[keyof typeof SourceType];
