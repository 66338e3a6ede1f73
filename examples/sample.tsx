// A small sample for `npm start`.
export const Greeting = ({ name = 'world' }: { name?: string }) => <h1>Hello, {name}!</h1>;
